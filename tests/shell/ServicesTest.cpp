// Services games call on the root by name: sound and mute, the Cyrillic letter, leaving a game, saving boards.
#include <algorithm>
#include <set>

#include "runtime/value/Strings.h"
#include "shared/numbers/EncodedDigits.h"
#include "shared/sounds/Ding.h"
#include "tests/shell/ShellTest.h"

namespace lark::test {
namespace {

using rt::Value;

// Each test boots, turns off automatic submission and parks the root on the idle frame. Services
// are then called on a root with no screen script running.
class Services : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        boot();
        store("larkspoonpro").set("autoSubmit", Value(2));
        park();
    }
    // A running game on the root, as a game frame would hold it; counts the members called on it by name.
    rt::MovieClipPtr addGame(const std::string& name = "game") {
        // The stub game answers removeListeners and endGame by name. Each call only increments
        // calls under that name.
        auto game = rt::make<rt::MovieClip>();
        game->setName(name);
        for (const char* m : {"removeListeners", "endGame"})
            game->method(m, [this, m](const rt::Args&) {
                ++calls[m];
                return Value();
            });
        // The game is added as a child of the root because the services look the running game up
        // among the root's children by name.
        root->addChild(game);
        return game;
    }
    std::map<std::string, int> calls;
};

TEST_F(Services, MuteButtonTogglesTheSoundAndRemembersIt) {
    root->gotoAndStop(Value("over"));
    auto btn = root->getChildByName("btnMute");
    ASSERT_TRUE(btn);
    struct Step {
        double audio, alpha;
        const char* stored;
        double volume;
    } steps[] = {{0, 0.5, "1", 0}, {1, 1, "0", 1}};
    // The first press mutes: audio 0, alpha 0.5, stored mute "1" and mixer volume 0. The second
    // press reverses each of these.
    for (const Step& s : steps) {
        player.press("btnMute");
        EXPECT_EQ(root->audio, s.audio);
        EXPECT_DOUBLE_EQ(btn->alpha(), s.alpha);
        EXPECT_EQ(json(store("larkspoonpro").get("mute")), s.stored);
        EXPECT_EQ(rt::SoundMixer::soundTransform().volume, s.volume);
    }
    // A screen entered while muted shows the button dimmed.
    player.press("btnMute");
    // After a third press mutes again, parking and re-entering "over" shows that the screen reads
    // the muted state when it is entered.
    park();
    root->gotoAndStop(Value("over"));
    EXPECT_DOUBLE_EQ(root->getChildByName("btnMute")->alpha(), 0.5);
    EXPECT_EQ(root->audio, 0);
}

TEST_F(Services, PlaySoundIsSilentWhileTheStoredMuteIsOn) {
    // Each call makes a new Ding, so no two plays share one sound object.
    auto ding = [] { return Value(std::make_shared<Ding>()); };
    store("larkspoonpro").set("mute", Value(1));
    // With the stored mute at 1, playSound opens no channel.
    root->call("playSound", {ding(), Value(1), Value(0)});
    EXPECT_EQ(rt::SoundMixer::channelCount(), 0u);

    store("larkspoonpro").set("mute", Value(0));
    root->call("playSound", {ding(), Value(1)});
    // Each call opens its own channel, and calls with extra arguments are accepted.
    root->call("playSound", {ding(), Value(0.5), Value(0), Value(20)});
    EXPECT_EQ(rt::SoundMixer::channelCount(), 2u);  // two plays overlap
    // Not a sound: nothing happens.
    root->call("playSound", {Value("Ding"), Value(1)});
    EXPECT_EQ(rt::SoundMixer::channelCount(), 2u);
}

TEST_F(Services, GetLetterRussGivesOneOfTheLettersAndShufflesThemAll) {
    const std::vector<std::string> letters =
        rt::str::split("Я,Ш,Е,Р,Т,Ы,У,И,О,П,Ю,Щ,Э,А,С,Д,Ф,Г,Ч,Й,К,Л,Ь,Ж,З,Х,Ц,В,Б,Н,М", ",");
    std::vector<std::string> sorted = letters;
    std::sort(sorted.begin(), sorted.end());
    std::set<std::string> firsts;
    // Each of 300 calls must return one of the 31 letters, and root->russ must still hold exactly
    // those letters. More than 10 distinct first letters shows that the order changes between
    // calls.
    for (int i = 0; i < 300; ++i) {
        std::string l = root->call("getLetterRuss", {}).toString();
        ASSERT_TRUE(std::find(letters.begin(), letters.end(), l) != letters.end()) << l;
        firsts.insert(l);
        std::vector<std::string> shuffled;
        for (const Value& v : root->russ.asArray()->items()) shuffled.push_back(v.toString());
        std::sort(shuffled.begin(), shuffled.end());
        ASSERT_EQ(shuffled, sorted);
    }
    EXPECT_GT(firsts.size(), 10u);
}

TEST_F(Services, SaveGame11WritesAColumnAndMarksAFreshSaveUnlessToldOtherwise) {
    Value column = Value::newArray({Value("CAT"), Value("DOG")});
    // With a fourth argument of 2, the column goes to g11_c and the score to score11, but
    // freshSave is not written.
    root->call("saveGame11", {column, Value("c"), Value(340), Value(2)});
    EXPECT_EQ(json(onDisk("savedgame11").get("g11_c")), R"(["CAT","DOG"])");
    EXPECT_EQ(json(onDisk("savedgame11").get("score11")), "340");
    EXPECT_TRUE(onDisk("savedgame11").get("freshSave").isUndefined());

    // Without the fourth argument, freshSave is written as 1 next to the new column and score.
    root->call("saveGame11", {column, Value("d"), Value(360)});
    EXPECT_EQ(json(onDisk("savedgame11").get("g11_d")), R"(["CAT","DOG"])");
    EXPECT_EQ(json(onDisk("savedgame11").get("score11")), "360");
    EXPECT_EQ(json(onDisk("savedgame11").get("freshSave")), "1");
}

TEST_F(Services, SaveWordTowerKeepsTheBoard) {
    Value board = Value::newArray({Value::newArray({Value(1), Value(2)}), Value::newArray({Value(3)})});
    // The board, the score (90) and the skips (2) are stored under their own keys, and
    // wordtower_freshsave is set to 1.
    root->call("saveWordTower", {board, Value(90), Value(2)});
    Value saved = onDisk("savedgame11");
    EXPECT_EQ(json(saved.get("wordtower")), "[[1,2],[3]]");
    EXPECT_EQ(json(saved.get("wordtower_score")), "90");
    EXPECT_EQ(json(saved.get("wordtower_skips")), "2");
    EXPECT_EQ(json(saved.get("wordtower_freshsave")), "1");
}

TEST_F(Services, SaveDiamondsBestKeepsTheBestAndAlwaysFlushes) {
    struct Case {
        Value before;  // undefined: missing
        double score;
        const char* after;
    } cases[] = {{Value(800), 500, "800"}, {Value(0), 500, "500"}, {Value(), 500, "500"}};
    countFlushes();
    for (const Case& c : cases) {
        if (c.before.isUndefined()) store("larkspoonpro").asObject()->remove("g109");
        else store("larkspoonpro").set("g109", c.before);
        flushes.clear();
        root->call("saveDiamondsBest", {Value(c.score)});
        EXPECT_EQ(json(store("larkspoonpro").get("g109")), c.after);
        // The count is exactly one flush per call, even when the stored best is kept unchanged.
        EXPECT_EQ(flushes["larkspoonpro"], 1);
    }
}

TEST_F(Services, ExitGameTakesTheScoreOfTheRunningGame) {
    auto game = addGame();
    // The score holder is an EncodedDigits of 1250. exitGame reads it into root->score, and the
    // result screen shows "1250".
    game->set("score", Value(std::make_shared<EncodedDigits>(1250)));
    root->score = 0;
    root->gameMode = 4;
    root->call("exitGame", {});
    EXPECT_EQ(calls["removeListeners"], 1);
    EXPECT_EQ(root->score, 1250);
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(player.read("tf_score.text").toString(), "1250");
}

TEST_F(Services, ExitGameWithoutAGameOrScoreHolderKeepsTheScore) {
    root->score = 70;
    // With no game child, exitGame still goes to "over" and keeps the existing score of 70.
    root->exitGame(nullptr);
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 70);

    park();
    addGame();  // a game that keeps no score holder
    root->score = 80;
    // A game with no score holder still gets removeListeners once, and the score stays at 80.
    root->exitGame(nullptr);
    EXPECT_EQ(calls["removeListeners"], 1);
    EXPECT_EQ(root->score, 80);
}

TEST_F(Services, ExitButtonsReachTheInnerGameAndTheSaveDialog) {
    auto game = addGame();
    auto inner = rt::make<rt::MovieClip>();
    inner->setName("game");
    inner->method("endGame", [this](const rt::Args&) {
        ++calls["inner endGame"];
        return Value();
    });
    game->addChild(inner);
    // A NewBestBanner instance, hidden and named dialogSave, serves as the game's save dialog.
    auto dialog = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create("NewBestBanner"));
    dialog->setName("dialogSave");
    dialog->setVisible(false);
    game->addChild(dialog);

    // The call reaches the "game" nested inside the running game, not the outer one.
    root->call("endGame", {});
    EXPECT_EQ(calls["inner endGame"], 1);
    // showZedazudOptions makes the save dialog visible and moves it to frame 2.
    root->call("showZedazudOptions", {});
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->currentFrame(), 2);

    // Without a game nothing happens.
    root->removeChild(game);
    // With the game removed, both calls return without effect, and the inner counter stays at 1.
    root->call("endGame", {});
    root->call("showZedazudOptions", {});
    EXPECT_EQ(calls["inner endGame"], 1);
}

TEST_F(Services, EveryMemberAndFieldIsReachableByName) {
    for (const char* m : {"playSound", "setMute", "mute", "randomSort", "getLetterRuss", "exitGame", "endGame",
                          "showZedazudOptions", "saveGame11", "saveWordTower", "saveDiamondsBest", "saveGame",
                          "saveProgress", "startChallenge", "initChallenge", "offSetTimer", "checkChallenge",
                          "getChallenge", "getChallengeFinished", "getTargetScore", "showMulti", "hideMulti",
                          "saveNames", "eraseNames", "showRes", "showResScreens", "submit", "submitTotal",
                          "checkTotal", "closeLeaderboard", "saveNick", "saveConsent", "showNews", "openImage",
                          "openPrivacy", "rate", "rateEnd", "showMoreGames", "initMore", "initTimer", "openSlots",
                          "showFavs", "showP", "showProgress", "startGame", "finalStart", "again", "exit",
                          "backMenu", "getRelax", "setPage", "openChall"})
        EXPECT_TRUE(root->hasMethod(m)) << m;
    // Setting the field by name converts the text "42" to the number 42.
    root->set("score", Value("42"));
    EXPECT_EQ(root->score, 42);
    // The field name progress127 reaches index 127 of root->progress.
    root->set("progress127", Value::newArray({Value(5)}));
    EXPECT_EQ(json(root->progress[127]), "[5]");
    root->set("lang", Value("en"));
    EXPECT_EQ(json(player.read("lang")), "\"en\"");
    // randomSort ignores its two undefined arguments here and returns only −1 or 1.
    double r = root->call("randomSort", {Value(), Value()}).toNumber();
    EXPECT_TRUE(r == -1 || r == 1);
}

}  // namespace
}  // namespace lark::test
