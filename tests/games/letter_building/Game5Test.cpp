// Game 5, WORD MASTER: the start banner's gate, words and their value with three more seconds each, the
// booking on the last tick, the exit, relax mode, the draw's vowel rule and a challenge stopping the game.
#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/WordMasterBanner.h"
#include "games/letter_building/WordMasterGame.h"
#include "tests/games/letter_building/WordBuilderFixture.h"

namespace lark::test {
namespace {

// Fixture for game 5, built on the word-builder fixture's helpers for spelling, ticking and
// booking.
class Game5 : public WordBuilderFixture {
protected:
    void SetUp() override {
        WordBuilderFixture::SetUp();
        // Set after the base SetUp so it replaces the base value; presses in these tests name the
        // board as "game5".
        path = "game5";
    }
    std::shared_ptr<WordMasterGame> game() const { return std::dynamic_pointer_cast<WordMasterGame>(board()); }
    // Onto the frame; the banner's countdown has not started the round yet.
    void enterGame(bool relax = false, bool fromMenu = false) {
        if (fromMenu) enterFromMenu(5, relax);
        else enter(5, relax);
        ASSERT_TRUE(game());
        // Ten letters are laid, so words can be spelled by letter without relying on the random
        // draw.
        lay("STARELINOD");
    }
    // 2500 ms is enough for the start banner's countdown to finish and open the round.
    void untilStarted() { player.wait(2500); }
    // Letter points plus n·(n+1) for n letters: TEA adds 12, so "+17" means its letters are worth
    // 5, and a four-letter word adds 20.
    static double value(const std::string& w) {
        double sum = 0;
        for (char c : w) sum += WordBuilderGame::getPoints(std::string(1, c));
        return sum + static_cast<double>(w.size() * (w.size() + 1));
    }
};

TEST_F(Game5, TheBannerGatesTheRoundThenWordsAddThreeSeconds) {
    enterGame(false, true);
    auto banner = std::dynamic_pointer_cast<WordMasterBanner>(game()->mcStart());
    ASSERT_TRUE(banner);
    // A frame of 2 or more means the banner is still counting down; frame 1 means the round has
    // begun.
    EXPECT_GE(banner->currentFrame(), 2);
    // Before the round starts the tiles and the shuffle do nothing.
    player.press("game5.L1");
    EXPECT_EQ(game()->word, "");
    EXPECT_DOUBLE_EQ(game()->btnShuffle()->alpha(), WordMasterGame::kDim);
    untilStarted();
    EXPECT_EQ(banner->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(game()->btnShuffle()->alpha(), 1);

    spell("TEA");
    EXPECT_EQ(game()->tf_current()->text(), "+17");
    EXPECT_EQ(banner->currentLabel(), "press");
    const double left = game()->limit;
    player.press("game5.mcTick");
    EXPECT_DOUBLE_EQ(game()->score, 17);
    EXPECT_EQ(game()->tf_score()->text(), "17");
    EXPECT_EQ(game()->word, "");
    // Each booked word adds three seconds to `limit`, and the clock text shows the new value.
    EXPECT_DOUBLE_EQ(game()->limit, left + 3);
    EXPECT_EQ(game()->tf_limit()->text(), LetterGameClips::number(left + 3));
    player.wait(300);
    // The banner's "press" state books too.
    spell("STAR");
    player.press("game5.mcStart.cc");
    EXPECT_DOUBLE_EQ(game()->score, 17 + value("STAR"));
    // A word found before: the banner says so and the tick books nothing.
    player.wait(200);
    spell("TEA");
    EXPECT_EQ(banner->currentLabel(), "found");
    EXPECT_DOUBLE_EQ(tickAlpha(), WordMasterGame::kDim);
    tick();
    EXPECT_DOUBLE_EQ(game()->score, 17 + value("STAR"));
    player.press("game5.btnExit");
    expectBooked(5, 17 + value("STAR"));
}

TEST_F(Game5, WordsStopAtEightLettersAndTakingOutLowersTheValue) {
    enterGame();
    untilStarted();
    spell("RATE");
    EXPECT_EQ(game()->tf_current()->text(), "+" + LetterGameClips::number(value("RATE")));
    // Out of a four-letter word: its points plus 8 less.
    player.press("game5." + game()->poradi[3]->name());
    player.wait(200);
    // Removing E from RATE takes off its points, and the length part falls from 20 to 12, a drop
    // of 8.
    EXPECT_DOUBLE_EQ(game()->wordScore, value("RATE") - 1 - 8);
    for (int i = 0; i < 3; ++i) {
        player.press("game5." + game()->poradi.back()->name());
        player.wait(200);
    }
    EXPECT_EQ(game()->tf_current()->text(), "");
    spell("STARELIN");
    EXPECT_EQ(game()->word.size(), 8u);
    // A ninth letter is refused, so the word stays at eight letters.
    spell("O");
    EXPECT_EQ(game()->word, "STARELIN");
}

TEST_F(Game5, TheLastTickBooksTheWordInTheSlots) {
    enterGame();
    untilStarted();
    // Of the 90 starting seconds (the relax test shows 90), 88 pass, which leaves 2 on the clock.
    player.wait(88000);
    auto kept = game();
    ASSERT_DOUBLE_EQ(kept->limit, 2);
    spell("STAR");
    EXPECT_DOUBLE_EQ(tickAlpha(), 1);
    player.wait(2000);
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_DOUBLE_EQ(root->score, value("STAR"));
    // The word still in the slots is booked when time runs out, and the clock text reads "3" after
    // that booking.
    EXPECT_EQ(kept->tf_limit()->text(), "3");
    EXPECT_DOUBLE_EQ(best(5), value("STAR"));
}

TEST_F(Game5, ExitDuringTheCountdownEndsWithNothing) {
    enterGame();
    player.press("game5.btnExit");
    // Exiting before the round starts books a score of 0.
    expectBooked(5, 0);
}

TEST_F(Game5, RelaxModeHidesAndStopsTheClock) {
    enterGame(true);
    EXPECT_FALSE(game()->tf_limit()->visible());
    EXPECT_FALSE(game()->tt()->visible());
    untilStarted();
    player.wait(120000);
    EXPECT_EQ(root->currentLabel(), "g5");
    // In relax mode the clock never moves from 90, and 120 s later the game is still on frame g5.
    EXPECT_DOUBLE_EQ(game()->limit, 90);
}

TEST_F(Game5, TheShuffleMovesOnlyTilesInTheTileArea) {
    enterGame();
    untilStarted();
    spell("ST");
    // Tiles already in the word keep their place, while every other tile is put back in the row
    // below kWordRowBottom.
    auto inWord = game()->poradi[0];
    const double x = inWord->x(), y = inWord->y();
    player.press("game5.btnShuffle");
    player.wait(300);
    EXPECT_DOUBLE_EQ(inWord->x(), x);
    EXPECT_DOUBLE_EQ(inWord->y(), y);
    for (int i = 1; i <= WordMasterGame::kTiles; ++i) {
        auto t = game()->tile(i);
        if (t == inWord || t == game()->poradi[1]) continue;
        EXPECT_TRUE(WordBuilderGame::inRow(*t)) << i;
        EXPECT_GT(t->y(), WordMasterGame::kWordRowBottom);
    }
}

TEST_F(Game5, EveryDrawHasThreeOrFourVowels) {
    enter(5);
    for (int n = 0; n < 200; ++n) {
        // Each of 200 fresh draws must put three or four plain vowels on the tiles.
        game()->randomletters();
        int v = 0;
        for (int i = 1; i <= WordMasterGame::kTiles; ++i)
            v += LetterGameClips::isPlainVowel(WordBuilderGame::letterOf(game()->tile(i)));
        ASSERT_TRUE(v == 3 || v == 4) << v;
    }
}

TEST_F(Game5, AChallengeStopsTheGameAtItsTarget) {
    bootToMenu();
    // The target is 50, and the eight-letter word LATRINES reaches it in a single booking.
    root->startChallenge(rt::Value(5), rt::Value(50), rt::Value(9001), rt::Value(10));
    ASSERT_EQ(root->currentLabel(), "g5");
    auto kept = game();
    lay("STARELINOD");
    untilStarted();
    spell("LATRINES");
    tick();
    ASSERT_GE(kept->score, 50);
    // Within 600 ms the game's timer stops, the menu returns and challenge 9001 is listed as
    // complete.
    player.wait(600);
    EXPECT_FALSE(kept->tm->running());
    EXPECT_EQ(root->currentLabel(), "menu");
    auto done = root->completeChallenges.asArray();
    ASSERT_TRUE(done);
    EXPECT_GE(done->indexOf(rt::Value(9001)), 0);
}

}  // namespace
}  // namespace lark::test
