// The word-chain screens drawn by the real renderer: game 4's countdown, a path held, a scored word and the
// saved-game question; game 69's banner and coloured paths; game 11's path, records and exit dialog. The
// pictures go to a temporary folder (or to $LARK_SCREENSHOT_DIR, to look at them); each must be a full stage
// with many colours and the given colour covering at least a share of it.
#include <set>

#include "tests/games/word_chain/Game11Fixture.h"
#include "tests/games/word_chain/Game4Fixture.h"
#include "tests/games/word_chain/Game69Fixture.h"
#include "tests/support/Screenshot.h"

namespace lark::test {
namespace {

constexpr std::uint32_t kBlue = 0x2e5e8c, kWhite = 0xffffff, kAmber = 0xf2b134;

void shoot(AppFixture& f, const std::string& file, std::uint32_t colour, double share) {
    auto image = shootAndDecode(f.player, f.dir, file);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 400);
    EXPECT_EQ(image->height, 700);
    const ColourCount count = countColours(*image, colour);
    EXPECT_GT(count.distinct, 50u) << file;
    EXPECT_GT(count.matching, static_cast<long>(image->pixels.size() * share)) << file;
}

TEST_F(Game4Fixture, Screens) {
    enter(4);
    bind();
    player.frames(30);
    shoot(*this, "game4-countdown.png", kBlue, 0.02);
    untilBuilt(board);
    paintStripes(*board);
    spell(*board, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, "WORD");
    for (int k = 0; k < 4; ++k) paint(*board, k, 1, 2);
    drag(*board, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, false);
    shoot(*this, "game4-drag.png", kWhite, 0.02);
    auto p = at(*board, 3, 1);
    player.up(p.x, p.y);
    player.wait(500);
    shoot(*this, "game4-scored.png", kBlue, 0.02);
    player.press("game4.game.btnSave");
    root->playFromSaved(rt::Value(4));
    bind();
    player.frames(2);
    shoot(*this, "game4-dialog.png", kWhite, 0.1);
}

TEST_F(Game69Fixture, Screens) {
    start();
    for (int k = 0; k < 3; ++k) {
        const WordChainFixture::Cells row{{1, 2 * k}, {2, 2 * k + 1}, {3, 2 * k}, {4, 2 * k + 1}, {5, 2 * k}};
        spell(*board, row, "HOUSE");
        drag(*board, row);
    }
    player.frames(4);
    shoot(*this, "game69-scored.png", kAmber, 0.01);
    drag(*board, {{0, 7}, {1, 6}, {2, 7}}, false);
    player.frames(1);
    shoot(*this, "game69-drag.png", kWhite, 0.02);
}

TEST_F(Game11Fixture, Screens) {
    start();
    player.frames(40);
    stripes(*board);
    const WordChainFixture::Cells path{{1, 2}, {2, 3}, {3, 3}, {4, 4}};
    for (const auto& [c, r] : path) colour(*board, c, r, 4);
    spell(*board, path, "WORD");
    drag(*board, path, false);
    player.frames(1);
    shoot(*this, "game11-drag.png", kWhite, 0.01);
    auto p = at(*board, 4, 4);
    player.up(p.x, p.y);
    player.wait(250);
    shoot(*this, "game11-word.png", kAmber, 0.005);
    untilSettled();
    shoot(*this, "game11-records.png", kBlue, 0.02);
    player.press("btnExit");
    player.frames(1);
    shoot(*this, "game11-exit.png", kWhite, 0.1);
}

}  // namespace
}  // namespace lark::test
