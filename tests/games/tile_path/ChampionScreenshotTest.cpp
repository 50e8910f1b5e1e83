// The champion play screen drawn by the real renderer in its stand-in level screen: the board with its bonus
// markers, a path with its preview, emptied cells over the backing tiles, and the completion panel. The
// pictures go to a temporary folder (or to $LARK_SCREENSHOT_DIR, to look at them).
#include "tests/games/tile_path/ChampionFixture.h"

namespace lark::test {
namespace {

using ChampionScreens = ChampionFixture;

TEST_F(ChampionScreens, BoardPreviewEmptiedCellsAndCompletion) {
    enter(70);
    player.frames(30);
    EXPECT_GT(colourShare("champion-board.png", 0xfff6dc), 0.3);  // the plain letter tiles
    downOnCell(*game, 0, 2);
    moveToCell(*game, 0, 3);
    moveToCell(*game, 0, 4);
    moveToCell(*game, 0, 4, 2, 2);
    EXPECT_EQ(text("game.game.tf_word"), "SON (+62)");
    EXPECT_GT(colourShare("champion-preview.png", 0x9fd8ad), 0.005);  // the path tiles of an accepted word
    upHere();
    path(*game, {{2, 2}, {2, 3}, {2, 4}});  // N, Y, O: no word
    player.frames(20);
    EXPECT_GT(colourShare("champion-emptied.png", 0xfff6dc), 0.3);

    TearDown();
    SetUp();
    enter(72);
    for (int col = 0; col < 7; ++col) {
        path(*game, {{col, 8}, {col, 9}, {col, 10}});
        for (int word = 0; word < 2; ++word) path(*game, {{col, 7}, {col, 8}, {col, 9}, {col, 10}});
    }
    player.frames(30);
    EXPECT_GT(colourShare("champion-complete.png", 0x3f8f5a), 0.02);
}

}  // namespace
}  // namespace lark::test
