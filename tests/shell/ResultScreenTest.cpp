// The result screen: what is booked, what is shown, which end sound plays, the rate dialog, and the two
// ways out that book nothing (a lost challenge, a multiplayer turn).
#include <cmath>

#include "runtime/display/TextField.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/SoundRegistry.h"
#include "tests/shell/ShellTest.h"

namespace lark::test {
namespace {

using rt::Value;

// The fixture boots the document for each test and works on the main store "larkspoonpro" in
// memory. Its helpers put the root on the "over" label and read what the result screen shows.
class ResultScreen : public ShellTest {
protected:
    // The base SetUp has to run before boot(). The autoSubmit setting is written only after boot,
    // once start-up has put the store and its defaults in place.
    void SetUp() override {
        ShellTest::SetUp();
        boot();
        // The leaderboard panel is another part's; these cases keep it closed.
        set("autoSubmit", Value(2));
    }
    // set, drop and get work on the store's data in memory, not on the file. drop removes the key
    // outright, so a case can start with the key missing.
    void set(const std::string& key, const Value& v) { store("larkspoonpro").set(key, v); }
    void drop(const std::string& key) { store("larkspoonpro").asObject()->remove(key); }
    Value get(const std::string& key) { return store("larkspoonpro").get(key); }

    // A game ends: the root goes to "over" from somewhere else.
    void finish(double game, double score) {
        // Parking first means every call enters "over" from the idle frame. This lets one test
        // call finish again and again, and the result frame's work runs once per call.
        park();
        // gameMode and score are set before the jump because the result frame reads them when it
        // is entered.
        root->gameMode = game;
        root->score = score;
        root->gotoAndStop(Value("over"));
    }
    std::string shown() { return player.read("tf_score.text").toString(); }

    // The class of the one sound playing now, told by its length on the virtual clock; "" when none plays.
    std::string endSoundPlayed() {
        // Returns "" at once when no channel is open, so a silent case costs no clock time.
        if (rt::SoundMixer::channelCount() == 0) return "";
        // Exactly one channel is expected. With more open, the measured time could belong to any
        // of them.
        EXPECT_EQ(rt::SoundMixer::channelCount(), 1u);
        double t = 0;
        // Steps the virtual clock 5 ms at a time until the channel ends. The cap of 5000 ms stops
        // a looping sound from hanging the test. t ends as the played length rounded up to a
        // multiple of 5.
        while (rt::SoundMixer::channelCount() > 0 && t < 5000) {
            player.wait(5);
            t += 5;
        }
        // Matches t against each class's length within 40 ms, in list order. For example, a sound
        // 612 ms long stops the loop at t = 615, and |615 − 612| = 3 is within 40, so its name is
        // returned. If two classes lay within 40 ms of each other, the earlier one in the list
        // would be reported.
        for (const char* name : {"endSound", "SuccessSound", "ComboSound", "konecSound"}) {
            double len = SoundRegistry::instance().create(name)->length();
            if (std::abs(t - len) <= 40) return name;
        }
        // A length that matches no class is reported with its value, so a failure shows what
        // actually played.
        return "unknown sound of " + std::to_string(t) + " ms";
    }
};

// One row per case: the inputs (game, relax flag, best and total before) and the expected results,
// written as JSON text.
struct Booking {
    const char* what;
    double game;
    double relax;
    Value best;   // undefined: the key is missing
    Value total;  // undefined: the key is missing
    double score;
    const char* shown;
    const char* bestAfter;
    const char* totalAfter;
    const char* historyAfter;
    bool badge;  // the "new best" badge plays
};

TEST_F(ResultScreen, BooksAndShowsTheResult) {
    // Negative scores clamp to 0: −50 shows "0" and the total stays 100. Games 39 and 67 add the
    // score to the stored value instead of comparing: 1000 + 120 = 1120 is shown and stored, and
    // the total becomes 5000 + 120 = 6120. In relax mode nothing is booked: game 20 shows "-" and
    // game 12 shows the number.
    const Booking cases[] = {
        {"negative score", 12, 0, Value(0), Value(100), -50, "0", "0", "100", "[0,0]", false},
        {"equal best", 12, 0, Value(500), Value(1000), 500, "500", "500", "1500", "[0,500]", false},
        {"beaten best", 12, 0, Value(100), Value(1000), 500, "500", "500", "1500", "[0,500]", true},
        {"running total", 39, 0, Value(1000), Value(5000), 120, "1120", "1120", "6120", "[0,1120]", true},
        {"running total 67", 67, 0, Value(30), Value(0), 5, "35", "35", "35", "[0,35]", true},
        {"relax: a dash", 20, 1, Value(7), Value(50), 300, "-", "7", "50", "[0]", false},
        {"relax: a number", 12, 1, Value(7), Value(50), 300, "300", "7", "50", "[0]", false},
        // A best or total that is missing or not a number reads as 0: the result is still booked.
        {"missing best", 45, 0, Value(), Value(10), 300, "300", "300", "310", "[0,300]", true},
        {"missing running total", 39, 0, Value(), Value(), 120, "120", "120", "120", "[0,120]", true},
        {"unreadable total", 12, 0, Value("x"), Value("abc"), 40, "40", "40", "40", "[0,40]", true},
    };
    // State carries over between cases. Each case therefore resets only the keys it reads: the
    // best, the total and the history.
    for (const Booking& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string key = "g" + rt::numberToString(c.game);
        const std::string history = "progress" + rt::numberToString(c.game);
        if (c.best.isUndefined()) drop(key);
        else set(key, c.best);
        if (c.total.isUndefined()) drop("total");
        else set("total", c.total);
        // Trimming the root's array to length 1 also trims the store's history, since both are the
        // same array. Every expected history therefore starts from "[0]".
        root->progress[static_cast<int>(c.game)].asArray()->setLength(1);
        root->relax = c.relax;

        finish(c.game, c.score);
        EXPECT_EQ(root->currentLabel(), "over");
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(json(get(key)), c.bestAfter);
        EXPECT_EQ(json(get("total")), c.totalAfter);
        EXPECT_EQ(json(get(history)), c.historyAfter);
        // The root's array and the stored history are expected to have the same text because they
        // share one array.
        EXPECT_EQ(json(root->progress[static_cast<int>(c.game)]), c.historyAfter);
        // og holds the game whose result was shown last.
        EXPECT_EQ(root->og, c.game);
        EXPECT_EQ(player.read("tf_overall.text").toString(), c.totalAfter);
        // Booked results are on disk at once.
        if (c.relax == 0) {
            EXPECT_EQ(json(onDisk("larkspoonpro").get(key)), c.bestAfter);
        }
        // The badge plays for a beaten best; without an open leaderboard the best is not announced.
        EXPECT_EQ(player.read("mcBest.currentFrame").toNumber() > 1, c.badge);
        EXPECT_FALSE(root->newRecord.toBoolean());
        // Stopping every sound keeps the end sound of this case from leaving a channel open into
        // the next case.
        rt::SoundMixer::stopAll();
    }
}

// Relax mode dims the button to 0.3 and leaves no MOUSE_DOWN listener for showP. The next result
// without relax restores alpha 1 and the listener, so both are set each time the screen is
// entered.
TEST_F(ResultScreen, ProgressButtonIsInertInRelaxMode) {
    root->relax = 1;
    finish(12, 10);
    auto btn = root->clip("btnProgress");
    ASSERT_TRUE(btn);
    EXPECT_DOUBLE_EQ(btn->alpha(), 0.3);
    EXPECT_FALSE(btn->hasListener(rt::MouseEvent::MOUSE_DOWN, root.get(), &MainTimeline::showP));

    root->relax = 0;
    finish(12, 10);
    btn = root->clip("btnProgress");
    EXPECT_DOUBLE_EQ(btn->alpha(), 1);
    EXPECT_TRUE(btn->hasListener(rt::MouseEvent::MOUSE_DOWN, root.get(), &MainTimeline::showP));
}

// One row per case: the goversound setting, soundComplete before, mute, the class expected to
// play, and soundComplete after.
struct EndSound {
    const char* what;
    double game;
    Value goversound;
    bool soundComplete;
    bool muted;
    const char* played;
    bool completeAfter;
};

TEST_F(ResultScreen, PlaysTheEndSoundOfTheFirstRuleThatApplies) {
    // Mute silences everything. Game 58 stays silent and keeps soundComplete true. On other games
    // a true soundComplete plays SuccessSound and clears the flag. Otherwise settings 1, 2 and 3
    // give endSound, SuccessSound and ComboSound, and any other setting plays nothing. Games 65,
    // 66, 98 and 103 are silent.
    const EndSound cases[] = {
        {"setting 1", 12, Value(1), false, false, "endSound", false},
        {"setting 2", 12, Value(2), false, false, "SuccessSound", false},
        {"setting 3", 12, Value(3), false, false, "ComboSound", false},
        {"other setting", 12, Value(4), false, false, "", false},
        {"game asked for success", 12, Value(1), true, false, "SuccessSound", false},
        {"silent game 58 keeps the request", 58, Value(1), true, false, "", true},
        {"silent game 65", 65, Value(2), false, false, "", false},
        {"silent game 66", 66, Value(2), false, false, "", false},
        {"silent game 98", 98, Value(2), false, false, "", false},
        {"silent game 103", 103, Value(2), false, false, "", false},
        {"muted", 12, Value(1), false, true, "", false},
    };
    for (const EndSound& c : cases) {
        SCOPED_TRACE(c.what);
        set("goversound", c.goversound);
        set("mute", Value(c.muted ? 1 : 0));
        // soundComplete is set on every row because the game-58 row leaves it true.
        root->soundComplete = c.soundComplete;
        // No stopAll is needed here: endSoundPlayed waits until the channel ends, so the next row
        // starts with none open.
        finish(c.game, 10);
        EXPECT_EQ(endSoundPlayed(), c.played);
        EXPECT_EQ(root->soundComplete, c.completeAfter);
    }
}

TEST_F(ResultScreen, Game86StopsEverySoundWhenItFinished) {
    set("goversound", Value(1));
    // With the flag true, the result screen opens no channel and resets the flag to false. The
    // second finish finds it false and plays according to setting 1.
    root->g86_finished = Value(true);
    finish(86, 10);
    EXPECT_EQ(rt::SoundMixer::channelCount(), 0u);
    EXPECT_FALSE(root->g86_finished.toBoolean());
    finish(86, 10);  // not finished: the end sound plays
    EXPECT_EQ(endSoundPlayed(), "endSound");
}

TEST_F(ResultScreen, OffersTheRateDialogOnTheThirdScreenOnly) {
    // gc counts result screens from 1. The dialog shows only when gc is 3, while btnRate is
    // visible on every screen.
    for (int screen = 1; screen <= 4; ++screen) {
        finish(12, 10);
        EXPECT_EQ(root->gc, screen);
        EXPECT_EQ(player.read("dialog.visible").toBoolean(), screen == 3) << screen;
        EXPECT_TRUE(player.read("btnRate.visible").toBoolean());
    }
}

TEST_F(ResultScreen, NeverOffersRatingAfterThePlayerRated) {
    set("dontshow", Value(1));
    for (int screen = 1; screen <= 3; ++screen) {
        finish(12, 10);
        EXPECT_FALSE(player.read("dialog.visible").toBoolean());
        EXPECT_FALSE(player.read("btnRate.visible").toBoolean());
    }
}

TEST_F(ResultScreen, ClearsTheSavedScoreOfAFinishedResumableGame) {
    // Each row names the saved key that its game's result should reset to 0 on disk. Game 7 resets
    // score11 and game 11 resets score7. Game 4 in relax mode and game 12 leave the value at 700.
    struct Case {
        double game;
        double relax;
        const char* key;
        bool cleared;
    } cases[] = {
        {7, 0, "score11", true},          {11, 0, "score7", true},
        {4, 0, "wordconnect_score", true}, {4, 1, "wordconnect_score", false},
        {52, 0, "wordtower_score", true},  {12, 0, "score11", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        store("savedgame11").set(c.key, Value(700));
        root->relax = c.relax;
        finish(c.game, 10);
        EXPECT_EQ(json(onDisk("savedgame11").get(c.key)), c.cleared ? "0" : "700");
    }
}

TEST_F(ResultScreen, ALostChallengeReturnsToTheMenuAndBooksNothing) {
    std::vector<std::string> polls;
    // rfind(prefix, 0) == 0 is a prefix test: only lines that start with "here challenge:" are
    // collected.
    rt::setTraceSink([&](const std::string& line) {
        if (line.rfind("here challenge:", 0) == 0) polls.push_back(line);
    });
    auto field = rt::make<rt::TextField>();
    field->setText("10");
    park();
    root->challenge = true;
    root->targetScore = 1000;
    // A text field holding "10" is given to initChallenge. After 300 ms exactly one poll line is
    // expected, which shows the challenge is running.
    root->initChallenge(Value(field));
    player.wait(300);
    ASSERT_EQ(polls.size(), 1u);

    set("total", Value(50));
    // A score of 400 is below the target of 1000, so the challenge is lost. The root goes back to
    // the menu, nothing is booked, gc stays 0 and the finished list stays empty.
    finish(12, 400);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(json(get("total")), "50");
    EXPECT_EQ(json(get("g12")), "0");
    EXPECT_EQ(json(root->progress[12]), "[0]");
    EXPECT_EQ(root->gc, 0);
    EXPECT_FALSE(root->challengeFinished);
    EXPECT_EQ(json(store("CHALLENGESsss").get("finished")), "[]");
    polls.clear();
    player.wait(1000);
    // No poll during the next 1000 ms shows that the lost challenge also stopped its polling.
    EXPECT_TRUE(polls.empty());
    // The sink captures polls by reference. It is cleared before polls goes out of scope, so later
    // traces cannot reach a dead vector.
    rt::setTraceSink(nullptr);
}

TEST_F(ResultScreen, AMultiplayerTurnIsBookedByTheMultiFrame) {
    root->multiplayer = 1;
    root->customNames = Value::newArray({Value("A"), Value("B"), Value("C")});
    root->customScores = Value::newArray({Value::newArray({Value("A"), Value(0)}),
                                          Value::newArray({Value("B"), Value(0)}),
                                          Value::newArray({Value("C"), Value(0)})});
    root->currentPlayer = 0;
    set("total", Value(50));

    // The root stays on "multi", the first pair takes −15 as it is, and currentPlayer moves from 0
    // to 1.
    finish(12, -15);  // the turn's score goes on unclamped
    EXPECT_EQ(root->currentLabel(), "multi");
    EXPECT_EQ(json(root->customScores), R"([["A",-15],["B",0],["C",0]])");
    EXPECT_EQ(root->currentPlayer, 1);
    EXPECT_EQ(endSoundPlayed(), "endSound");
    finish(12, 80);
    EXPECT_EQ(endSoundPlayed(), "endSound");
    // The third and last turn brings currentPlayer to 3, which equals the number of names. It
    // sorts the pairs and plays konecSound instead of endSound.
    finish(12, 200);
    // The results page ranks the pairs in place, highest score first.
    EXPECT_EQ(json(root->customScores), R"([["C",200],["B",80],["A",-15]])");
    EXPECT_EQ(root->currentPlayer, 3);
    EXPECT_EQ(endSoundPlayed(), "konecSound");
    // Nothing of the turns is booked as a result.
    EXPECT_EQ(json(get("total")), "50");
    EXPECT_EQ(json(get("g12")), "0");
    EXPECT_EQ(json(root->progress[12]), "[0]");
    EXPECT_EQ(root->gc, 0);
    // og stays NaN: no result was booked during the turns.
    EXPECT_TRUE(std::isnan(root->og));

    // One result too many (the round was over): the pairs stay as they are.
    finish(12, 999);
    EXPECT_EQ(json(root->customScores), R"([["C",200],["B",80],["A",-15]])");
    // With currentPlayer already at 3, a further result changes neither the pairs nor the counter.
    EXPECT_EQ(root->currentPlayer, 3);

    // Multiplayer off: results are booked again.
    root->hideMulti(nullptr);
    finish(12, 60);
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(json(get("g12")), "60");
}

TEST_F(ResultScreen, FramePastTheResultLandsOnTheMenu) {
    finish(12, 10);
    // One frame of play past the result frame lands on the menu label.
    root->play();
    player.frames(1);
    EXPECT_EQ(root->currentLabel(), "menu");
}

TEST_F(ResultScreen, ButtonsTakePressesThroughTheOverlay) {
    finish(12, 10);
    // The press reaches btnOver even though the overlay sits above it.
    player.press("btnOver");
    EXPECT_EQ(root->currentLabel(), "menu");
}

}  // namespace
}  // namespace lark::test
