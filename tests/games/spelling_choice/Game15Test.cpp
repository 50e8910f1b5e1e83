// Game 15, decide and correct, on the real document: nothing runs before the judge's intro ends, the scores
// of decisions and picks, the entry's count and the game clock, the lives, the exit, the list starting again
// after its last entry, the challenge stop hook and leaving the game.
#include <set>

#include "games/spelling_choice/DecideAndCorrectGame.h"
#include "games/spelling_choice/DecideAndCorrectJudge.h"
#include "games/spelling_choice/SpellingChoiceKit.h"
#include "runtime/value/Strings.h"
#include "tests/games/spelling_choice/SpellingChoiceFixture.h"

namespace lark::test {
namespace {

using Decide = DecideAndCorrectGame;
using Judge = DecideAndCorrectJudge;

class Game15 : public SpellingChoiceFixture {
protected:
    // Enters the game and lets the judge's intro run: the first entry is on show.
    void start() {
        enter(15);
        g = game<Decide>();
        ASSERT_NE(g, nullptr);
        for (int f = 0; f < 40 && g->current == 0; ++f) player.frames(1);
        ASSERT_EQ(g->current, 1);
    }
    // The word button showing the right spelling, or the first unfaded one showing a wrong spelling.
    std::string word(bool right) {
        for (int n = 1; n <= 3; ++n) {
            const bool showsAnswer = text("game.word" + std::to_string(n) + ".tf") == g->answer2;
            if (showsAnswer == right && g->wordButton(n)->alpha() == 1) return "game.word" + std::to_string(n);
        }
        ADD_FAILURE() << "no such word";
        return "";
    }
    void pick(bool right) { player.press(word(right)); }
    void decide(bool yes) { player.press(yes ? "game.mcGuess.btnYes" : "game.mcGuess.btnNo"); }
    // Settles entries with right picks until the judge puts a right (or a wrong) spelling; score and count
    // are then as the test sets them.
    void untilGuessIs(bool right) {
        for (int k = 0; k < 50 && (g->guess == g->answer2) != right; ++k) pick(true);
        ASSERT_EQ(g->guess == g->answer2, right);
        g->score = 0;
    }
    std::shared_ptr<Decide> g;
};

TEST_F(Game15, NothingRunsBeforeTheJudgesIntroEnds) {
    enter(15);
    g = game<Decide>();
    ASSERT_NE(g, nullptr);
    player.frames(20);
    EXPECT_FALSE(g->tm->running());
    EXPECT_FALSE(g->tmLimit->running());
    EXPECT_FALSE(visible("game.help"));
    EXPECT_EQ(g->wordButton(1)->alpha(), 0);
    player.press("game.word1");
    EXPECT_EQ(g->lives, 5);
    EXPECT_EQ(text("game.tf_score"), "0");
    EXPECT_EQ(g->current, 0);

    for (int f = 0; f < 20 && g->current == 0; ++f) player.frames(1);
    EXPECT_EQ(g->current, 1);
    EXPECT_EQ(frameOf("game.mcGuess"), Judge::kRestart);
    EXPECT_TRUE(g->tm->running());
    EXPECT_TRUE(g->tmLimit->running());
    EXPECT_TRUE(visible("game.help"));
    EXPECT_EQ(frameOf("game.help"), Decide::kHelpDecide);
    EXPECT_EQ(g->wordButton(1)->alpha(), 1);
    // The spelling put to the judge is always the one on the first button.
    EXPECT_EQ(text("game.mcGuess.tf_word"), g->guess);
    EXPECT_EQ(text("game.word1.tf"), g->guess);
    EXPECT_EQ(text("game.tf_count"), "100");
    // The judge plays on and rests on "guess", its buttons armed.
    player.frames(3);
    EXPECT_EQ(frameOf("game.mcGuess"), Judge::kGuess);
    EXPECT_EQ(player.read("game.mcGuess.btnYes.num").toNumber(), 1);
    EXPECT_EQ(player.read("game.mcGuess.btnNo.num").toNumber(), 0);
}

TEST_F(Game15, TheExitDuringTheIntroShowsTheResultWithNoPoints) {
    enter(15);
    player.frames(5);
    player.press("game.btnExit");
    expectBooked(15, 0);
}

// Each decision on a fresh game: the score set before it, the ticks waited, and what follows.
TEST_F(Game15, DecisionsEarnTheTicksLeftOrCostPointsDownToAFloorOfFifty) {
    struct Row {
        bool guessRight, yes;
        double scoreBefore;
        int waitMs;
        double score, lives;
    };
    const Row rows[] = {
        {true, true, 0, 3700, 63, 5},     // a right Yes with 63 ticks left
        {true, false, 120, 0, 70, 4},     // a wrong No at 120
        {true, false, 90, 0, 0, 4},       // a wrong No at 90: 40 is below 50
        {false, true, 70, 0, 50, 4},      // a wrong Yes at 70
        {false, true, 60, 0, 0, 4},       // a wrong Yes at 60
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.guessRight << r.yes << " " << r.scoreBefore);
        start();
        untilGuessIs(r.guessRight);
        g->score = r.scoreBefore;
        const double entry = g->current;
        player.wait(r.waitMs);
        decide(r.yes);
        EXPECT_EQ(g->score, r.score);
        EXPECT_EQ(text("game.tf_score"), rt::numberToString(r.score));
        EXPECT_EQ(g->lives, r.lives);
        EXPECT_EQ(g->current, entry + 1) << "the next entry is on show";
        TearDown();
    }
}

TEST_F(Game15, ARightNoOpensTheCorrectionWithTwentyFiveMoreTicks) {
    start();
    untilGuessIs(false);
    const double entry = g->current;
    player.wait(2000);
    decide(false);
    EXPECT_EQ(g->score, 80);
    EXPECT_EQ(g->count, 105);
    EXPECT_EQ(text("game.tf_count"), "80");  // shown from the next tick
    EXPECT_EQ(frameOf("game.mcGuess"), Judge::kHide);
    EXPECT_EQ(player.find("game.mcGuess.btnYes"), nullptr);
    EXPECT_EQ(frameOf("game.help"), Decide::kHelpCorrect);
    EXPECT_EQ(g->current, entry);
    player.wait(100);
    EXPECT_EQ(text("game.tf_count"), "104");
    player.wait(1400);
    pick(true);
    EXPECT_EQ(g->score, 170);
    EXPECT_EQ(g->current, entry + 1);
    EXPECT_EQ(frameOf("game.help"), Decide::kHelpDecide);
    EXPECT_EQ(text("game.mcGuess.tf_word"), g->guess);
    // Yes and No keep their numbers after the judge was hidden.
    EXPECT_EQ(player.read("game.mcGuess.btnYes.num").toNumber(), 1);
    EXPECT_EQ(player.read("game.mcGuess.btnNo.num").toNumber(), 0);
}

TEST_F(Game15, AWrongPickCostsALifeAndNoPointsAndFadesItsWord) {
    start();
    g->score = 40;
    const std::string wrong = word(false);
    auto button = player.find(wrong);
    pick(false);
    EXPECT_EQ(g->lives, 4);
    EXPECT_EQ(g->score, 40);
    EXPECT_DOUBLE_EQ(button->alpha(), 0.2);
    EXPECT_DOUBLE_EQ(g->mcTick()->y(), button->y() - 17);
    EXPECT_EQ(g->mcTick()->currentLabel(), "wrong");
    EXPECT_FALSE(visible("game.l4"));
    // The faded word takes no more picks; the other wrong one can still cost a life.
    player.press(wrong);
    EXPECT_EQ(g->lives, 4);
    pick(false);
    EXPECT_EQ(g->lives, 3);
    int full = 0;
    for (int n = 1; n <= 3; ++n) full += g->wordButton(n)->alpha() == 1;
    EXPECT_EQ(full, 1);
    // A right pick, even without a decision, settles the entry with the ticks left.
    pick(true);
    EXPECT_EQ(g->score, 140);
    EXPECT_EQ(g->wordButton(1)->alpha(), 1);
}

TEST_F(Game15, ACountThatRunsOutCostsALifeAndTheEntryAndTheFifthEndsTheGame) {
    start();
    g->score = 30;
    player.wait(10);
    for (int lost = 1; lost <= 4; ++lost) {
        const double entry = g->current;
        player.wait(9950);
        EXPECT_EQ(g->lives, 6 - lost);
        player.wait(50);
        EXPECT_EQ(g->lives, 5 - lost);
        EXPECT_EQ(g->current, entry + 1);
        EXPECT_EQ(text("game.tf_count"), "100");
    }
    EXPECT_TRUE(visible("game.l0"));
    EXPECT_FALSE(visible("game.l1"));
    EXPECT_EQ(frameOf("game.l0"), SpellingChoiceKit::kLastLife);
    // Also during the correction.
    untilGuessIs(false);
    decide(false);
    player.wait(12500);
    expectBooked(15, g->score);
    EXPECT_FALSE(g->tm->running());
    EXPECT_FALSE(g->tmLimit->running());
}

TEST_F(Game15, TheGameClockEndsTheGameAfterSeventyFiveSeconds) {
    start();
    double seconds = 0;
    while (root->currentLabel() == "g15" && seconds < 80) {
        player.wait(2500);
        seconds += 2.5;
        if (root->currentLabel() == "g15") pick(true);
    }
    EXPECT_EQ(seconds, 75);
    expectBooked(15, g->score);
    EXPECT_GT(g->score, 0);
    EXPECT_EQ(g->limit, 0);
}

// The list holds 320 entries; a player fast enough to see them all starts it again, in a new order, and every
// entry still offers its own three spellings with the right one judged right.
TEST_F(Game15, AfterTheLastEntryTheListStartsAgainInANewOrder) {
    start();
    ASSERT_EQ(g->a->length(), 320u);
    const std::string firstRound = rt::toJson(rt::Value(g->a));
    for (int entry = 1; entry <= 330; ++entry) {
        ASSERT_EQ(root->currentLabel(), "g15");
        auto shown = g->a->at(static_cast<std::size_t>(g->current) - 1).asArray();
        ASSERT_TRUE(shown);
        EXPECT_EQ(g->answer2, rt::str::toUpperCase(shown->at(0).toString()));
        std::multiset<std::string> expected, onButtons;
        for (int n = 0; n < 3; ++n) expected.insert(rt::str::toUpperCase(shown->at(n).toString()));
        for (int n = 1; n <= 3; ++n) onButtons.insert(text("game.word" + std::to_string(n) + ".tf"));
        EXPECT_EQ(onButtons, expected);
        if (entry == 320) {
            EXPECT_EQ(g->current, 320);
        }
        if (entry == 321) {
            EXPECT_EQ(g->current, 1);
            EXPECT_NE(rt::toJson(rt::Value(g->a)), firstRound);
        }
        pick(true);
    }
}

TEST_F(Game15, AChallengeHaltsBothClocksThroughTheStopHook) {
    enterChallenge(15, 50);
    g = game<Decide>();
    ASSERT_NE(g, nullptr);
    player.frames(40);
    pick(true);
    ASSERT_GE(g->score, 50);
    player.wait(1500);
    EXPECT_TRUE(challengeBooked());
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_FALSE(g->tm->running());
    EXPECT_FALSE(g->tmLimit->running());
}

TEST_F(Game15, LeavingTheGameStopsBothClocks) {
    start();
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_FALSE(g->tm->running());
    EXPECT_FALSE(g->tmLimit->running());
    player.wait(80000);
    EXPECT_EQ(root->currentLabel(), "menu");
}

}  // namespace
}  // namespace lark::test
