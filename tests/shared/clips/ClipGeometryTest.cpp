// Sizes the games depend on: tiles whose width and height the games set, or whose height sets a board's
// pitch, keep every child inside their cell; the pipe tiles' connector marks meet exactly the marks of the
// neighbours they face.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "tests/shared/clips/ClipsFixture.h"

namespace lark::test {
namespace {

struct CellCase {
    const char* name;
    double width, height;
};

// The cell each clip fills, from its top-left corner.
const std::vector<CellCase> kCells = {
    {"Block", 56, 56},          {"Block38", 56, 56},      {"BlockCrushMath", 54, 54}, {"BlockPuzzle", 54, 54},
    {"BlockTwo", 64, 64},       {"Block_DM", 32, 32},     {"CardPexeso", 55, 75},     {"Ctverec", 60, 60},
    {"Dot", 44, 44},            {"Tile_color", 55, 55},   {"Tile40", 55, 55},         {"Heart", 64, 64},
    {"Heart_color", 64, 64},    {"HomeWork", 165, 125},   {"ThumbHolder", 360, 60},   {"Letter2", 52, 52},
    {"Letter43", 340, 40},      {"LetterStack", 46, 60},  {"MathFlood", 56, 56},      {"PlaceHolder", 24, 28},
    {"PlaceHolderw", 17, 22},   {"Tlacitko", 48, 48},     {"Tile", 60, 60},           {"Tile2", 60, 60},
    {"TileEverywhere", 55, 55}, {"TileCrush", 60, 60},    {"TileExplode", 60, 60},    {"TileChamp", 54, 54},
    {"TileChess", 86, 86},      {"TileJungle", 53, 53},   {"Tile53", 48, 48},         {"TileWordle", 50, 50},
    {"TileBreak_mathb", 44, 44}, {"mcVzorec", 260, 54},   {"WordCouple", 140, 44},    {"t3", 32, 32},
    {"t4", 32, 32},             {"t5", 32, 32},           {"t6", 32, 32},             {"t7", 32, 32},
    {"a3", 32, 32},             {"a4", 32, 32},           {"a5", 32, 32},             {"a6", 32, 32},
    {"a7", 32, 32},
};

}  // namespace

TEST_F(ClipsTest, TilesKeepEveryChildInsideTheirCell) {
    for (const auto& c : kCells) {
        SCOPED_TRACE(c.name);
        auto clip = made(c.name);
        ASSERT_NE(clip, nullptr);
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStop(f);
            rt::Rectangle b = clip->getBounds(clip.get());
            EXPECT_NEAR(b.x, 0, 0.01) << "frame " << f;
            EXPECT_NEAR(b.y, 0, 0.01) << "frame " << f;
            EXPECT_NEAR(b.width, c.width, 0.01) << "frame " << f;
            EXPECT_NEAR(b.height, c.height, 0.01) << "frame " << f;
        }
    }
}

TEST_F(ClipsTest, WordTowerPitchFollowsTheScaledTileHeight) {
    // The tower places tiles at (height after scaling by 1.2 + 2) apart; seven columns and ten rows fit the
    // stage once the board is scaled by 0.9.
    auto tile = made("Tile53");
    tile->setScaleX(1.2);
    tile->setScaleY(1.2);
    const double pitch = tile->height() + 2;
    EXPECT_NEAR(pitch, 59.6, 1e-9);
    EXPECT_LT(7 * pitch * 0.9, 400);
    EXPECT_LT(10 * pitch * 0.9, 560);
}

namespace {

// The connections board: cell (row i, column j) at x = 40j + 21, y = 40i + 21, tiles scaled 0.62.
struct PipeTile {
    int type;
    int turns;  // quarter turns clockwise
    rt::MovieClipPtr clip;
};

const int kOpenings[] = {0, 4, 3, 2, 2, 3, 2, 2, 2, 2, 2};

// The side of the tile's centre on which a mark lies, seen in `space`: 0 right, 1 below, 2 left, 3 above.
int sideOf(const rt::DisplayObject& tile, const rt::DisplayObject& mark, const rt::DisplayObject* space) {
    rt::Rectangle t = tile.getBounds(space), m = mark.getBounds(space);
    double dx = (m.x + m.width / 2) - (t.x + t.width / 2), dy = (m.y + m.height / 2) - (t.y + t.height / 2);
    if (std::abs(dx) > std::abs(dy)) return dx > 0 ? 0 : 2;
    return dy > 0 ? 1 : 3;
}

}  // namespace

TEST_F(ClipsTest, PipeMarksSitOnDistinctEdgesOfTheirTile) {
    for (int type = 1; type <= 10; ++type) {
        SCOPED_TRACE("typ" + std::to_string(type));
        auto tile = made("typ" + std::to_string(type));
        ASSERT_NE(tile, nullptr);
        std::vector<int> sides;
        for (int k = 1; k <= 4; ++k) {
            auto mark = tile->getChildByName("d" + std::to_string(k));
            if (!mark) break;
            rt::Rectangle m = mark->getBounds(tile.get());
            double cx = m.x + m.width / 2, cy = m.y + m.height / 2;
            // On the midpoint of an edge of the 64-pixel tile.
            EXPECT_NEAR(std::max(std::abs(cx), std::abs(cy)), 32, 0.5);
            EXPECT_NEAR(std::min(std::abs(cx), std::abs(cy)), 0, 0.5);
            sides.push_back(sideOf(*tile, *mark, tile.get()));
        }
        EXPECT_EQ(static_cast<int>(sides.size()), kOpenings[type]);
        std::sort(sides.begin(), sides.end());
        EXPECT_EQ(std::unique(sides.begin(), sides.end()), sides.end());
        if (kOpenings[type] == 2) {
            // Corners on adjacent sides; straight pipes on opposite ones.
            bool opposite = (sides[1] - sides[0]) == 2;
            bool corner = type == 3 || type == 9;
            EXPECT_EQ(opposite, !corner);
        }
    }
}

TEST_F(ClipsTest, PipeMarksMeetOnlyTheFacingMarksOfNeighbours) {
    auto board = std::make_shared<rt::Sprite>();
    auto makeTile = [&](int type, int turns, int row, int col) {
        PipeTile t{type, turns, made("typ" + std::to_string(type))};
        t.clip->setX(40 * col + 21);
        t.clip->setY(40 * row + 21);
        t.clip->setScaleX(0.62);
        t.clip->setScaleY(0.62);
        t.clip->setRotation(90 * turns);
        board->addChild(t.clip);
        return t;
    };
    auto marks = [](const PipeTile& t) {
        std::vector<rt::DisplayObjectPtr> out;
        for (int k = 1; k <= 4; ++k)
            if (auto m = t.clip->getChildByName("d" + std::to_string(k))) out.push_back(m);
        return out;
    };
    auto faces = [&](const PipeTile& t, int side) {
        for (const auto& m : marks(t))
            if (sideOf(*t.clip, *m, board.get()) == side) return true;
        return false;
    };
    // Every pair of kinds and turns, side by side, one above the other, and corner to corner.
    struct Offset {
        int row, col, sideA, sideB;  // sideA of the first tile faces sideB of the second; -1: no facing sides
    };
    const Offset offsets[] = {{0, 1, 0, 2}, {1, 0, 1, 3}, {1, 1, -1, -1}};
    int meetings = 0;
    for (int ta = 1; ta <= 10; ++ta)
        for (int ra = 0; ra < 4; ++ra)
            for (int tb = 1; tb <= 10; ++tb)
                for (int rb = 0; rb < 4; ++rb)
                    for (const auto& o : offsets) {
                        board->removeChildren();
                        PipeTile a = makeTile(ta, ra, 3, 3), b = makeTile(tb, rb, 3 + o.row, 3 + o.col);
                        int hits = 0;
                        for (const auto& ma : marks(a))
                            for (const auto& mb : marks(b)) hits += ma->hitTestObject(*mb) ? 1 : 0;
                        const bool facing = o.sideA >= 0 && faces(a, o.sideA) && faces(b, o.sideB);
                        ASSERT_EQ(hits, facing ? 1 : 0) << "typ" << ta << " turned " << ra << ", typ" << tb
                                                        << " turned " << rb << ", offset " << o.row << "," << o.col;
                        meetings += hits;
                    }
    EXPECT_GT(meetings, 0);
}

}  // namespace lark::test
