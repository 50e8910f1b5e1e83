// THE HEARTS: the road from the menu's mode chooser, the intro and the banner, scoring with the bonus bar,
// game 31's 25 moves, game 32's clock, game 33's parked and returning hearts and its no-move end, the
// colour-blind hearts, and everything stopped once the game is left.
#include "runtime/sound/SoundMixer.h"
#include "shared/clips/Heart.h"
#include "shared/clips/Heart_color.h"
#include "tests/games/tile_path/HeartsFixture.h"

namespace lark::test {
namespace {

using Hearts = HeartsFixture;

const std::vector<std::pair<int, int>> kSnakeOfEight{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}};

TEST_F(Hearts, FromTheChooserThroughTheIntroToTheBannerOfEachMode) {
    struct Case {
        int game;
        const char* modeText;
        const char* limitText;
        bool limitShown;
    };
    for (Case c : {Case{31, "25 MOVES!", "25", true}, Case{32, "60 SECONDS!", "60", true},
                   Case{33, "CHALLENGE!", "", false}}) {
        SCOPED_TRACE(c.game);
        enterFromMenu("modes.btn27", "mcHelp.btn" + std::to_string(c.game));
        ASSERT_EQ(root->currentLabel(), "g" + std::to_string(c.game));
        bind();
        EXPECT_EQ(game->currentFrame(), HeartsGame::kIntro);
        EXPECT_FALSE(visible("btnMute"));
        player.frames(15);
        EXPECT_NEAR(game->scaler()->width(), 100, 8);  // the intro bar is half way
        untilPlay();
        EXPECT_TRUE(visible("btnMute"));
        EXPECT_EQ(game->scaler()->scaleX(), 0);
        EXPECT_EQ(visibleTiles(*game), 25);
        EXPECT_EQ(text("game.tf_time"), c.limitText);
        EXPECT_EQ(game->mcLimit()->visible(), c.limitShown);
        EXPECT_GE(banner->currentFrame(), HeartsBanner::kMode);  // played from frame 2 at the set-up
        EXPECT_EQ(text("lvlInfo.info.tf"), c.modeText);
        int shown = 0;
        while (banner->currentFrame() != HeartsBanner::kRest && shown < 40) {
            player.frames(1);
            ++shown;
        }
        EXPECT_EQ(banner->currentFrame(), HeartsBanner::kRest);
        EXPECT_LE(shown, 20);
        EXPECT_EQ(game->tmLimit != nullptr, c.game == 32);
        TearDown();
        SetUp();
    }
}

TEST_F(Hearts, PathsScoreTheSquareOfTheirLengthTimesTenAndAFullBarAddsItsBonus) {
    enter(31);
    untilPlay();
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cells;
        bool extraMove;
        double gain;
    };
    const std::vector<Case> cases{
        {"one heart", {{2, 2}}, false, 0},
        {"two", {{0, 4}, {1, 4}}, false, 40},
        {"five", {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}, false, 250},
        {"eight, the bar filled by one more move", kSnakeOfEight, true, 1390},
        {"eight, released at once", kSnakeOfEight, false, 640},
    };
    double total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settle(30);
        paintQuiet();
        paint(c.cells, 1);
        downOnCell(*game, c.cells[0].first, c.cells[0].second);
        for (std::size_t i = 1; i < c.cells.size(); ++i) moveToCell(*game, c.cells[i].first, c.cells[i].second);
        if (c.extraMove) {
            moveToCell(*game, c.cells.back().first, c.cells.back().second, 2, 2);
            EXPECT_EQ(game->scaler()->scaleX(), 1);
            EXPECT_EQ(text("game.tf_bonus"), "1390");  // the preview counts the bonus while the bar is full
            EXPECT_NE(game->bonusGlow()->currentFrame(), 1);
        }
        upHere();
        total += c.gain;
        EXPECT_EQ(game->score->value(), total);
        if (c.gain) { EXPECT_EQ(shownScore(), total); }
        EXPECT_EQ(game->scaler()->scaleX(), 0);
        EXPECT_EQ(text("game.tf_bonus"), "");
        EXPECT_EQ(visibleTiles(*game), 25);  // games 31 and 32 always refill
    }
    EXPECT_EQ(game->moves, 25 - 4);  // a single heart is no move
}

TEST_F(Hearts, Game31EndsAfterItsTwentyFifthPath) {
    enter(31);
    const auto history = historyLength(31);
    const double total = root->storedNumber("total");
    untilPlay();
    for (int move = 1; move <= 25; ++move) {
        SCOPED_TRACE(move);
        paint({{0, 4}, {1, 4}}, move % 4 + 1);
        path(*game, {{0, 4}, {1, 4}});
        if (move < 25) {
            ASSERT_EQ(root->currentLabel(), "g31");
            EXPECT_EQ(text("game.tf_time"), std::to_string(25 - move));
        }
    }
    expectBooked(31, 1000, history, total);
    expectAllStopped(*game);
}

TEST_F(Hearts, Game32TicksThroughItsLastFiveSecondsAndEndsAtZero) {
    enter(32);
    const auto history = historyLength(32);
    const double total = root->storedNumber("total");
    untilPlay();
    paintQuiet();
    paint({{2, 2}, {3, 3}, {4, 4}}, 1);
    path(*game, {{2, 2}, {3, 3}, {4, 4}});
    player.wait(50000);
    EXPECT_EQ(text("game.tf_time"), "10");
    // The ticks are the only sounds now: each shows as a channel for a frame or two.
    int ticks = 0;
    std::vector<std::string> shownAtTicks;
    std::size_t before = rt::SoundMixer::channelCount();
    while (root->currentLabel() == "g32" && ticks < 20) {
        player.frames(1);
        const std::size_t now = rt::SoundMixer::channelCount();
        if (now > before && root->currentLabel() == "g32") {
            ++ticks;
            shownAtTicks.push_back(text("game.tf_time"));
        }
        before = now;
    }
    EXPECT_EQ(shownAtTicks, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    expectBooked(32, 90, history, total);
    expectAllStopped(*game);
}

TEST_F(Hearts, Game33ParksNewHeartsAndALongPathBringsTheLowestBack) {
    enter(33);
    untilPlay();
    EXPECT_EQ(root->retez.toNumber(), 5);
    paintQuiet();
    paint({{3, 2}, {4, 2}}, 1);  // a pair that keeps the game going
    paint({{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 1);
    path(*game, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(game->score->value(), 160);
    EXPECT_EQ(visibleTiles(*game), 21);
    EXPECT_EQ(parkedTiles(*game), 4);
    for (int row = 0; row < 4; ++row) { EXPECT_EQ(game->at(0, row)->tile->x(), 700); }
    EXPECT_NE(banner->currentLabel(), "gameOver");

    settle(30);
    paint({{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}, 2);
    path(*game, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}});
    EXPECT_EQ(game->score->value(), 160 + 250);
    EXPECT_EQ(visibleTiles(*game), 21);  // five gone, five back
    EXPECT_EQ(parkedTiles(*game), 4);
    // The five that came back are the lowest, rightmost parked ones: the four older ones of column 0 and the
    // new one at the right end of the top row.
    for (int row = 1; row < 5; ++row) { EXPECT_FALSE(game->isParked(*game->at(0, row)->tile)) << row; }
    EXPECT_FALSE(game->isParked(*game->at(4, 0)->tile));
    for (int col = 0; col < 4; ++col) { EXPECT_TRUE(game->isParked(*game->at(col, 0)->tile)) << col; }
    EXPECT_EQ(game->at(0, 4)->tile->y(), 4 * 65 - 5 * 65);  // returning hearts drop from maxk rows above
    settle(40);
    for (int row = 0; row < 5; ++row) { EXPECT_EQ(game->at(0, row)->tile->y(), row * 65); }

    // Parked hearts can be neither pressed nor drawn over.
    tap(*game, 1, 0);
    EXPECT_FALSE(game->at(1, 0)->taken);
    EXPECT_EQ(game->score->value(), 410);
}

TEST_F(Hearts, Game33EndsWhenNoTwoTouchingHeartsShareAColour) {
    enter(33);
    const auto history = historyLength(33);
    const double total = root->storedNumber("total");
    untilPlay();
    paintQuiet();
    paint({{1, 0}}, 1);  // (0,0), (1,0) and (2,0): the only group
    path(*game, {{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(banner->currentLabel(), "gameOver");
    EXPECT_EQ(banner->currentFrame(), HeartsBanner::kGameOver);
    EXPECT_TRUE(visible("lvlInfo.btnEnd"));
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row) {
            auto tile = game->at(col, row)->tile;
            EXPECT_EQ(tile->alpha(), game->isParked(*tile) ? 1 : 0.5) << col << "," << row;
        }
    // The pieces and the drops still finish, but no press is taken any more.
    EXPECT_FALSE(player.stage()->hasListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TilePathGame*>(game.get()), &TilePathGame::startDrawing));
    tap(*game, 3, 3);
    EXPECT_FALSE(game->at(3, 3)->taken);

    player.press("lvlInfo.btnEnd");
    expectBooked(33, 90, history, total);
    expectAllStopped(*game);
}

TEST_F(Hearts, ColourBlindModeUsesTheMarkedHeartsEverywhere) {
    for (bool colourBlind : {false, true}) {
        SCOPED_TRACE(colourBlind);
        bootToMenu();
        keepLeaderboardClosed();
        root->sopic->data()->set("colorblind", rt::Value(colourBlind ? 1 : 2));
        root->gameMode = 32;
        root->finalStart(nullptr);
        bind();
        untilPlay();
        paint({{0, 4}, {1, 4}}, 3);
        path(*game, {{0, 4}, {1, 4}});
        int marked = 0, plain = 0;
        for (auto& column : game->tileVector)
            for (auto& rec : column) {
                marked += std::dynamic_pointer_cast<Heart_color>(rec->tile) != nullptr;
                plain += std::dynamic_pointer_cast<Heart>(rec->tile) != nullptr;
            }
        EXPECT_EQ(marked, colourBlind ? 25 : 0);
        EXPECT_EQ(plain, colourBlind ? 0 : 25);
        ASSERT_GT(game->explosionHolder->numChildren(), 0);
        auto piece = game->explosionHolder->getChildAt(0);
        EXPECT_EQ(std::dynamic_pointer_cast<Heart_color>(piece) != nullptr, colourBlind);
        TearDown();
        SetUp();
    }
}

TEST_F(Hearts, TheQuitButtonEndsAnyModeWithTheScoreSoFar) {
    enter(33);
    const auto history = historyLength(33);
    const double total = root->storedNumber("total");
    untilPlay();
    paintQuiet();
    paint({{3, 3}, {4, 4}}, 2);
    paint({{0, 1}, {0, 2}, {0, 3}}, 3);  // a second group keeps the game going
    downOnCell(*game, 3, 3);
    moveToCell(*game, 4, 4);
    upHere();
    paint({{1, 1}, {2, 2}}, 2);
    downOnCell(*game, 1, 1);
    moveToCell(*game, 2, 2);
    player.press("game.btnQuit");  // during a drag: the path in progress scores nothing
    expectBooked(33, 40, history, total);
    expectAllStopped(*game);
}

}  // namespace
}  // namespace lark::test
