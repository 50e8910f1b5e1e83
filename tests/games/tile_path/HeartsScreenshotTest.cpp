// THE HEARTS drawn by the real renderer: the intro bar, each mode's banner, a path with the bonus bar full,
// and game 33's dimmed board with the end button. The pictures go to a temporary folder (or to
// $LARK_SCREENSHOT_DIR, to look at them).
#include "tests/games/tile_path/HeartsFixture.h"

namespace lark::test {
namespace {

class HeartsScreens : public HeartsFixture {
protected:
    static constexpr std::uint32_t kAccent = 0x2e5e8c, kGreen = 0x3f8f5a;
};

TEST_F(HeartsScreens, BannersPathAndGameOver) {
    for (int g : {31, 32, 33}) {
        SCOPED_TRACE(g);
        enter(g);
        if (g == 31) {
            player.frames(15);
            EXPECT_GT(colourShare("hearts-intro.png", 0xf2b134), 0.003);  // the intro bar, half way
        }
        untilPlay();
        player.frames(4);
        EXPECT_GT(colourShare("hearts" + std::to_string(g) + "-banner.png", kAccent), 0.08);
        if (g != 33) {
            TearDown();
            SetUp();
        }
    }
    settle(30);
    paintQuiet();
    paint({{0, 1}, {0, 2}, {0, 3}}, 3);
    paint({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {1, 1}}, 2);
    downOnCell(*game, 1, 0);
    for (auto [col, row] : std::vector<std::pair<int, int>>{{2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {1, 1}})
        moveToCell(*game, col, row);
    moveToCell(*game, 1, 1, 3, 3);
    EXPECT_GT(colourShare("hearts33-path.png", 0xf2b134), 0.004);  // the full bar
    upHere();
    settle(40);

    paintQuiet();
    paint({{1, 0}}, 1);
    path(*game, {{0, 0}, {1, 0}, {2, 0}});
    settle(40);
    EXPECT_GT(colourShare("hearts33-gameover.png", kGreen), 0.02);  // the end button
}

}  // namespace
}  // namespace lark::test
