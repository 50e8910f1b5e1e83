// Game 4 played as a person would: from its menu entry through the help screen to the result screen, with the
// clock's warning, its bonus seconds, relax mode, the early exit, and the result booked in the main store.
#include "runtime/value/Array.h"
#include "tests/games/word_chain/Game4Fixture.h"

namespace lark::test {
namespace {

using C = WordChainFixture::Cells;

TEST_F(Game4Fixture, FromTheMenuToTheResultWhenTheClockRunsOut) {
    enterFromMenu(4);
    bind();
    const double totalBefore = stored("total").toNumber();
    untilBuilt(board);
    EXPECT_EQ(shownTime(), "180");
    paintStripes(*board);

    // WORD down the first column, four colours: 25 letter points + 40 for four tiles; five seconds more.
    word({{0, 0}, {0, 1}, {0, 2}, {0, 3}}, "WORD");
    drag(*board, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, false);
    EXPECT_EQ(host->tf_score()->text(), "+65");
    EXPECT_TRUE(host->tf_score()->visible());
    const double before = seconds();
    player.up(0, 0);
    EXPECT_EQ(total(), "65");
    EXPECT_EQ(seconds(), before + 5);
    EXPECT_EQ(host->tf_word()->text(), "");

    // CAT along the top row: three tiles score their points and no time.
    player.wait(400);  // the new tiles have landed
    paintStripes(*board);
    word({{1, 0}, {2, 0}, {3, 0}}, "CAT");
    const double before2 = seconds();
    drag(*board, {{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(total(), "107");
    EXPECT_EQ(seconds(), before2);
    EXPECT_EQ(json(host->wordlist), R"(["WORD","CAT"])");
    EXPECT_EQ(json(host->foundWords), R"([["65","WORD"],["42","CAT"]])");

    // The last five seconds warn once a second.
    player.wait((seconds() - 6) * 1000 + 10);
    ASSERT_EQ(shownTime(), "6");
    // Waits in steps of 10 ms for the next tick; the sounds of that tick are still playing then.
    auto nextTick = [this] {
        rt::SoundMixer::stopAll();
        const std::string shown = shownTime();
        for (int i = 0; i < 200 && shownTime() == shown && root->currentLabel() == "g4"; ++i) player.wait(10);
    };
    for (int left = 5; left >= 1; --left) {
        nextTick();
        EXPECT_EQ(shownTime(), std::to_string(left));
        EXPECT_EQ(rt::SoundMixer::channelCount(), 1u) << left;
    }
    nextTick();
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g4").toNumber(), 107);
    EXPECT_EQ(progressLast(4), 107);
    EXPECT_EQ(stored("total").toNumber(), totalBefore + 107);
    EXPECT_EQ(saved("wordconnect_score").toNumber(), 0);
    EXPECT_FALSE(board->tmLimit->running());
}

TEST_F(Game4Fixture, TheExitBeforeTheCountdownEndsBooksNothingButZero) {
    enter(4);
    bind();
    player.frames(10);
    ASSERT_FALSE(built(board));
    const std::size_t before = progressLength(4);
    player.press("game4.btnExit");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 0);
    EXPECT_EQ(progressLength(4), before + 1);
    EXPECT_EQ(progressLast(4), 0);
}

TEST_F(Game4Fixture, TheExitBooksTheScoreReachedSoFar) {
    start();
    paintStripes(*board);
    word({{2, 2}, {3, 3}, {4, 4}}, "EAT");
    drag(*board, {{2, 2}, {3, 3}, {4, 4}});
    ASSERT_EQ(total(), "35");
    player.press("game4.btnExit");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g4").toNumber(), 35);
    EXPECT_EQ(progressLast(4), 35);
}

TEST_F(Game4Fixture, RelaxModeStopsTheClockButKeepsTheBonusAndHidesSaving) {
    enterFromMenu(4, true);
    bind();
    const std::size_t before = progressLength(4);
    EXPECT_FALSE(host->tf_time()->visible());
    untilBuilt(board);
    player.wait(3000);
    EXPECT_EQ(seconds(), 180);
    paintStripes(*board);
    word({{0, 0}, {0, 1}, {0, 2}, {0, 3}}, "WORD");
    drag(*board, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(seconds(), 185);
    EXPECT_FALSE(board->btnSave()->visible());
    player.press("game4.btnExit");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(progressLength(4), before);  // relax mode books nothing
}

TEST_F(Game4Fixture, TheBackgroundSwitchAlternatesAndTheFirstFrameSwitchedOnce) {
    start();
    EXPECT_EQ(host->bc()->currentFrame(), 2);
    EXPECT_EQ(host->prepinac()->currentFrame(), 2);
    player.press("game4.prepinac");
    EXPECT_EQ(host->bc()->currentFrame(), 1);
    EXPECT_EQ(host->prepinac()->currentFrame(), 1);
    player.press("game4.prepinac");
    EXPECT_EQ(host->bc()->currentFrame(), 2);
}

TEST_F(Game4Fixture, AChallengeStopsTheGameAtFifty) {
    bootToMenu();
    root->startChallenge(rt::Value(4), rt::Value(50), rt::Value(901), rt::Value(10));
    bind();
    untilBuilt(board);
    paintStripes(*board);
    word({{0, 0}, {0, 1}, {0, 2}, {0, 3}}, "WORD");
    drag(*board, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_FALSE(board->btnSave()->visible());
    auto kept = board;
    player.wait(300);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(json(root->completeChallenges), "[901]");
    EXPECT_FALSE(kept->tmLimit->running());
}

}  // namespace
}  // namespace lark::test
