// The particle burst: a piece thrown up from a point rises, falls under gravity and leaves at the bounds;
// a board makes none unless its host asks for bursts.
#include <gtest/gtest.h>

#include "games/word_chain/ParticleBurst.h"
#include "runtime/display/Sprite.h"
#include "tests/games/word_chain/Game4Fixture.h"

namespace lark::test {
namespace {

// The pieces are tiles of the document: it is loaded first.
class ParticleBurstTest : public WordChainFixture {};

TEST_F(ParticleBurstTest, APieceRisesTenFramesThenFallsOutBelow) {
    boot();
    auto holder = std::make_shared<rt::Sprite>();
    // Upward speed -20 (random 0), no sideways speed (random 0.5).
    std::vector<double> draws{0.0, 0.5};
    std::size_t at = 0;
    auto piece = ParticleBurst::explode(*holder, 300, 400, "Q", 1, 0xFFFFFF, [&] { return draws[at++]; });
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(piece->get("yVelocity").toNumber(), -20);
    EXPECT_EQ(piece->get("xVelocity").toNumber(), 0);
    EXPECT_EQ(piece->scaleX(), 1.6);
    ASSERT_TRUE(piece->child<rt::TextField>("tf_letter"));
    EXPECT_EQ(piece->child<rt::TextField>("tf_letter")->text(), "Q");
    double highest = 400;
    int frames = 0;
    while (piece->parent() && frames < 100) {
        ParticleBurst::ballBreaking(*piece);
        ++frames;
        if (piece->y() < highest) highest = piece->y();
        if (frames == 10) {
            EXPECT_EQ(piece->y(), 290);
        }
    }
    EXPECT_EQ(highest, 290);  // 110 pixels above the start
    EXPECT_GT(piece->y(), 800);
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(piece->get("yVelocity").toNumber(), 0);
}

TEST_F(ParticleBurstTest, APieceRightOfSixHundredLeavesAtOnce) {
    boot();
    auto holder = std::make_shared<rt::Sprite>();
    auto piece = ParticleBurst::explode(*holder, 597, 100, "A", 1, 0, [] { return 0.0; });  // x speed +4
    ParticleBurst::ballBreaking(*piece);
    EXPECT_EQ(piece->x(), 601);
    EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(Game4Fixture, GameFoursHostAsksForNoBursts) {
    start();
    board->explode(100, 100, "A");
    EXPECT_EQ(board->explosionHolder->numChildren(), 0);
    host->set("explosions", rt::Value(true));
    host->set("barva", rt::Value(1));
    board->explode(100, 100, "A");
    EXPECT_EQ(board->explosionHolder->numChildren(), 1);
}

}  // namespace
}  // namespace lark::test
