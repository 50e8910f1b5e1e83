// The engine's shared rules on boards of hearts laid out by the tests: the flood fill and the no-move test,
// the fall and the refill's drop heights, the back step, the capture distance of each game and the bounds
// of the burst pieces.
#include <cmath>

#include "shared/clips/Heart.h"
#include "tests/games/tile_path/TilePathFixture.h"

namespace lark::test {
namespace {

// The engine with hearts for burst pieces.
class HeartBurstBoard : public TilePathGame {
public:
    HeartBurstBoard() : TilePathGame(Rules{}) {}

protected:
    rt::MovieClipPtr newPiece() override { return std::make_shared<Heart>(); }
};

// A pattern of four colours in which no two touching hearts (sides or corners) share a colour.
int noPairColour(int col, int row) { return 1 + col % 2 + 2 * (row % 2); }

class TilePathEngine : public TilePathFixture {
protected:
    void SetUp() override {
        TilePathFixture::SetUp();
        bootToMenu();
    }
    // A board of hearts in the pattern above, on the stage at its origin.
    std::shared_ptr<TilePathGame> board(const TilePathGame::Rules& rules = TilePathGame::Rules{}) {
        auto g = std::make_shared<TilePathGame>(rules);
        player.stage()->addChild(g);
        g->buildGrid([&g](int col, int row) {
            auto rec = std::make_shared<TilePathTile>();
            rec->val = noPairColour(col, row);
            rec->tile = std::make_shared<Heart>();
            rec->tile->setWidth(g->tileSize);
            rec->tile->setHeight(g->tileSize);
            rec->tile->setX(col * g->pitch());
            rec->tile->setY(row * g->pitch());
            rec->tile->gotoAndStop(rt::Value(rec->val));
            return rec;
        });
        placed.push_back(g);
        return g;
    }
    static void markAll(TilePathGame& g) {
        for (auto& column : g.tileVector)
            for (auto& rec : column)
                if (rec) rec->tile->set("type", rt::Value(rec->tile->currentFrame()));
    }
    void TearDown() override {
        for (auto& g : placed) player.stage()->removeChild(g);
        placed.clear();
        TilePathFixture::TearDown();
    }
    void pointAt(double x, double y) {
        player.stage()->pointerX = x;
        player.stage()->pointerY = y;
    }
    std::vector<std::shared_ptr<TilePathGame>> placed;
};

TEST_F(TilePathEngine, FloodFillFollowsTheEightNeighboursOfOneKind) {
    struct Case {
        const char* what;
        int x, y;
        double type;
        std::function<void(TilePathGame&)> prepare;
        std::size_t size;
    };
    const std::vector<Case> cases{
        // (1,1) touches the colour-1 hearts at (0,0), (2,0), (0,2) and (2,2) by their corners only.
        {"corners touching", 0, 0, 1, [](TilePathGame& g) { setKind(g, 1, 1, 1); }, 5},
        {"a parked tile", 0, 0, 1,
         [](TilePathGame& g) {
             setKind(g, 1, 1, 1);
             g.at(1, 1)->tile->setX(1 * g.pitch() + 700);
         },
         1},
        {"an empty cell", 0, 0, 1, [](TilePathGame& g) { g.tileVector[0][0] = nullptr; }, 0},
        {"another frame", 0, 0, 2, [](TilePathGame&) {}, 0},
        {"left of the grid", -1, 0, 1, [](TilePathGame&) {}, 0},
        {"below the grid", 0, 5, 1, [](TilePathGame&) {}, 0},
        {"a lone tile", 3, 3, 4, [](TilePathGame&) {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = board();
        c.prepare(*g);
        markAll(*g);
        auto group = g->testBlock(c.x, c.y, c.type);
        ASSERT_EQ(group.size(), c.size);
        if (c.size) { EXPECT_EQ(group[0], g->at(c.x, c.y)); }  // the start cell first
        for (const auto& rec : group) { EXPECT_EQ(rec->tile->get("type").toNumber(), 0); }
        // A tile taken by the fill is never returned twice.
        if (c.size) { EXPECT_TRUE(g->testBlock(c.x, c.y, c.type).empty()); }
    }
    // A tile never marked reads NaN: not taken yet, so the fill takes it.
    auto g = board();
    EXPECT_TRUE(std::isnan(g->getBlockType(2, 2)));
    EXPECT_EQ(g->testBlock(2, 2, 1).size(), 1u);
    EXPECT_EQ(g->getBlockType(-1, 2), 0);
}

TEST_F(TilePathEngine, NoMoveTestDimsTheBoardOnlyWhenNoPairIsLeft) {
    auto g = board();
    g->listenForPress();
    setKind(*g, 3, 4, noPairColour(4, 3));  // touches (4, 3) at a corner only
    EXPECT_TRUE(g->checkPuzzleEnd());
    EXPECT_TRUE(player.stage()->hasListener(rt::MouseEvent::MOUSE_DOWN, g.get(), &TilePathGame::startDrawing));
    EXPECT_EQ(g->at(0, 0)->tile->alpha(), 1);

    setKind(*g, 3, 4, noPairColour(3, 4));
    g->at(4, 4)->tile->setX(4 * g->pitch() + 700);
    EXPECT_FALSE(g->checkPuzzleEnd());
    EXPECT_FALSE(player.stage()->hasListener(rt::MouseEvent::MOUSE_DOWN, g.get(), &TilePathGame::startDrawing));
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(g->at(col, row)->tile->alpha(), col == 4 && row == 4 ? 1 : 0.5) << col << "," << row;
}

TEST_F(TilePathEngine, NewTilesOfOneReleaseStartAsManyRowsAboveAsTheLowestNeedsAndLandOnTheirRows) {
    TilePathGame::Rules hearts, crush;
    crush.fieldWidth = 6;
    crush.fieldHeight = 9;
    crush.tileSize = 60;
    crush.pitchExtra = 1;
    for (const auto& rules : {hearts, crush}) {
        SCOPED_TRACE(rules.tileSize);
        auto g = board(rules);
        const int last = g->fieldHeight - 1;
        auto kept = g->at(2, last - 2);
        g->removeTileAt({2, last}, true);
        g->removeTileAt({2, last - 1}, true);
        g->fall();
        EXPECT_EQ(g->at(2, last), kept);
        EXPECT_EQ(g->at(2, 0), nullptr);
        EXPECT_EQ(g->at(2, 1), nullptr);

        std::vector<std::pair<int, double>> starts;
        g->refill([&](int col, int row) {
            auto rec = std::make_shared<TilePathTile>();
            rec->val = 1;
            rec->tile = std::make_shared<Heart>();
            rec->tile->setX(col * g->pitch());
            return rec;
        }, [&](int col, int row) {
            if (col == 2 && row <= 1) starts.emplace_back(row, g->at(col, row)->tile->y());
        });
        EXPECT_EQ(g->maxi, 2);  // one more than the lower of the two new rows
        ASSERT_EQ(starts.size(), 2u);
        for (auto [row, y] : starts) { EXPECT_EQ(y, row * g->tileSize - 2 * g->tileSize) << row; }

        settle(40);
        for (int row = 0; row <= last; ++row) { EXPECT_EQ(g->at(2, row)->tile->y(), row * g->pitch()) << row; }
        EXPECT_EQ(kept->tile->y(), last * g->pitch());
    }
}

TEST_F(TilePathEngine, BackStepUndoesOnlyTheLastStep) {
    auto g = board();
    g->visitedVector = {{0, 0}};
    g->at(0, 0)->taken = true;
    g->pushStep({1, 0});
    g->pushStep({1, 1});
    auto undone = g->at(1, 1);
    ASSERT_TRUE(undone->path);
    EXPECT_EQ(undone->path->x(), 1 * 65 + 32.5);  // the marker sits at the previous step's centre
    EXPECT_EQ(undone->path->parent(), g);

    EXPECT_EQ(g->approach({1, 1}), TilePathGame::Step::None);  // the last step itself
    EXPECT_EQ(g->approach({0, 0}), TilePathGame::Step::None);  // an earlier step: no crossing
    EXPECT_EQ(g->approach({3, 1}), TilePathGame::Step::None);  // two columns away
    EXPECT_EQ(g->approach({2, 2}), TilePathGame::Step::Open);  // a free neighbour, diagonals count
    EXPECT_EQ(g->approach({1, 0}), TilePathGame::Step::Back);
    EXPECT_EQ(g->visitedVector.size(), 2u);
    EXPECT_FALSE(undone->taken);
    EXPECT_EQ(undone->path, nullptr);
    EXPECT_EQ(g->approach({1, 1}), TilePathGame::Step::Open);  // free again

    g->dropPath();
    for (auto& column : g->tileVector)
        for (auto& rec : column) {
            EXPECT_FALSE(rec->taken);
            EXPECT_EQ(rec->path, nullptr);
        }
}

TEST_F(TilePathEngine, AMoveCountsOnlyNearTheCellsCentre) {
    struct Case {
        const char* game;
        int tileSize, pitchExtra;
        double capture;
    };
    for (Case c : {Case{"hearts", 65, 0, 880}, Case{"word crush", 60, 1, 750}, Case{"champion", 54, 0, 700},
                   Case{"colonies", 55, 2, 925}, Case{"jungle", 53, 0, 1220}}) {
        SCOPED_TRACE(c.game);
        TilePathGame::Rules rules;
        rules.tileSize = c.tileSize;
        rules.pitchExtra = c.pitchExtra;
        rules.capture = c.capture;
        auto g = board(rules);
        const double centreX = 2 * g->pitch() + c.tileSize / 2.0, centreY = 1 * g->pitch() + c.tileSize / 2.0;
        const double edge = std::sqrt(c.capture / 2);  // on the diagonal
        pointAt(centreX + edge - 0.2, centreY + edge - 0.2);
        EXPECT_TRUE(g->nearCentre({2, 1}));
        pointAt(centreX + edge + 0.2, centreY - edge - 0.2);
        EXPECT_FALSE(g->nearCentre({2, 1}));
        TilePathCell cell;
        pointAt(centreX, centreY);
        ASSERT_TRUE(g->pointerCell(cell));
        EXPECT_EQ(cell, (TilePathCell{2, 1}));
        pointAt(-1, centreY);
        EXPECT_FALSE(g->pointerCell(cell));
        g->at(2, 1)->tile->setX(700);
        pointAt(centreX, centreY);
        EXPECT_FALSE(g->pointerCell(cell));  // parked
    }
}

TEST_F(TilePathEngine, BurstPiecesLeaveTheirBand) {
    auto g = std::make_shared<HeartBurstBoard>();
    player.stage()->addChild(g);
    placed.push_back(g);
    auto piece = [&](double x, double y, double rY, double rX) {
        drawFrom(*g, {rY, rX});
        g->explode(x, y, rt::Value(2));
        return g->explosionHolder->getChildAt(g->explosionHolder->numChildren() - 1);
    };
    // Thrown right from x 590: gone once x passes 600, while still rising.
    auto right = piece(590, 300, 0, 0);  // y speed -20, x speed 4
    player.frames(2);
    EXPECT_EQ(right->parent(), g->explosionHolder);
    player.frames(1);
    EXPECT_EQ(right->parent(), nullptr);
    EXPECT_LT(right->y(), 300);

    // Thrown up from y 690: it rises, falls back and leaves below 700.
    auto down = piece(100, 690, 0.999, 0.5);  // y speed about -12, x speed 0
    player.frames(9);
    EXPECT_EQ(down->parent(), g->explosionHolder);
    player.frames(1);
    EXPECT_EQ(down->parent(), nullptr);
    EXPECT_EQ(g->livePieces(), 0u);

    g->rules.burstFloor = 480;  // the jungle game's floor
    auto low = piece(100, 470, 0.999, 0.5);
    player.frames(9);
    EXPECT_EQ(low->parent(), g->explosionHolder);
    player.frames(1);
    EXPECT_EQ(low->parent(), nullptr);
}

TEST_F(TilePathEngine, PauseHoldsTheStageAndLeavingTheGameGivesItsPaceBack) {
    auto g = board();
    g->pauseGame();
    EXPECT_TRUE(g->paused);
    EXPECT_LT(player.stage()->frameRate(), 1);
    TilePathCell cell;
    EXPECT_FALSE(g->pressedCell(cell));  // presses do nothing while paused
    EXPECT_FALSE(g->drawingnow);
    g->pauseGame();
    EXPECT_FALSE(g->paused);
    EXPECT_EQ(player.stage()->frameRate(), 40);

    g->pauseGame();
    player.stage()->removeChild(g);
    EXPECT_EQ(player.stage()->frameRate(), 40);
    EXPECT_FALSE(g->paused);
}

TEST_F(TilePathEngine, KindsAreDrawnFromOneUpToTheCount) {
    auto g = board();
    drawFrom(*g, {0, 0.24, 0.25, 0.999});
    EXPECT_EQ(g->drawKind(4), 1);  // a draw of exactly 0 still gives kind 1
    EXPECT_EQ(g->drawKind(4), 1);
    EXPECT_EQ(g->drawKind(4), 1);
    EXPECT_EQ(g->drawKind(4), 4);
}

}  // namespace
}  // namespace lark::test
