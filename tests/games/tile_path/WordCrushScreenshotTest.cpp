// Game 1's screens drawn by the real renderer: the count-down intro over the hidden board, a chain being
// drawn with the chain bar, and revealed letters with a selection and the floating score. The pictures go to
// a temporary folder (or to $LARK_SCREENSHOT_DIR, to look at them).
#include <set>

#include "tests/games/tile_path/WordCrushFixture.h"

namespace lark::test {
namespace {

class WordCrushScreens : public WordCrushFixture {
protected:
    static constexpr std::uint32_t kAccent = 0x2e5e8c, kAmber = 0xf2b134, kRevealed = 0xffffff;
};

TEST_F(WordCrushScreens, IntroChainAndWord) {
    enter();
    player.frames(30);
    EXPECT_GT(colourShare("game1-intro.png", kAccent), 0.03);  // the count-down disc over the empty tray

    untilStarted();
    paintQuiet();
    paint(column(2, 1, 7), 4);
    downOnCell(*game, 2, 1);
    for (int row = 2; row <= 7; ++row) moveToCell(*game, 2, row);
    moveToCell(*game, 2, 7, 2, 2);
    EXPECT_GT(colourShare("game1-chain.png", kAmber), 0.06);  // the amber tiles of the chain and the bar
    upHere();

    reveal(0, 8, "C");
    reveal(1, 8, "A");
    reveal(3, 8, "T");
    reveal(4, 8, "", "2x");
    for (int col : {0, 1, 3}) tap(*game, col, 8);
    player.frames(10);
    EXPECT_GT(colourShare("game1-word.png", kRevealed), 0.02);
    submit();
    player.frames(8);
    EXPECT_GT(colourShare("game1-popup.png", kAccent), 0.005);
}

}  // namespace
}  // namespace lark::test
