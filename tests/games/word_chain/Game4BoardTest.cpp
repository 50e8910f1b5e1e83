// The path rules of game 4's board: the preview, the same-colour count, the hit radius and the neighbour
// rule, the release (judged as it stands), the collapse and refill with their drop heights and the vowel
// cap, and what leaving the board stops.
#include "runtime/clock/Timer.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/word_chain/Game4Fixture.h"

namespace lark::test {
namespace {

TEST_F(Game4Fixture, ThePreviewShowsPointsOnlyForAWordOfThreeTiles) {
    start();
    paintStripes(*board);
    word({{2, 2}, {3, 3}, {4, 4}}, "EAT");
    drag(*board, {{2, 2}, {3, 3}}, false);
    EXPECT_EQ(host->tf_word()->text(), "EA");
    EXPECT_FALSE(host->tf_score()->visible());
    EXPECT_EQ(host->tf_double()->text(), "1");
    auto p = at(*board, 4, 4);
    player.moveTo(p.x, p.y);
    player.frames(2);
    EXPECT_EQ(host->tf_word()->text(), "EAT");
    EXPECT_EQ(host->tf_score()->text(), "+35");  // E 1, A 2, T 2, and 10 a tile
    EXPECT_TRUE(host->tf_score()->visible());
    player.up(p.x, p.y);
}

TEST_F(Game4Fixture, SameColourTilesCountAndTakeTheFirstTilesColour) {
    start();
    const WordChainFixture::Cells path{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    for (const auto& [c, r] : path) paint(*board, c, r, 2);
    paint(*board, 2, 0, 3);
    drag(*board, path, false);
    EXPECT_EQ(host->tf_double()->text(), "4");
    for (const auto& [c, r] : path) EXPECT_EQ(board->cell(c, r)->tile->child<rt::MovieClip>("bc")->currentFrame(), 2);
    auto p = at(*board, 4, 0);
    player.up(p.x, p.y);
    // Released (no word): every tile shows its own colour again.
    EXPECT_EQ(board->cell(2, 0)->tile->child<rt::MovieClip>("bc")->currentFrame(), 3);
}

TEST_F(Game4Fixture, OnlyANeighbourWithinTheHitRadiusJoinsAndOnlyTheLastCellBacksOff) {
    start();
    auto p = at(*board, 1, 1);
    player.down(p.x, p.y);
    player.frames(1);
    // Two cells away: nothing.
    p = at(*board, 3, 1);
    player.moveTo(p.x, p.y);
    player.frames(1);
    EXPECT_EQ(board->path().size(), 1u);
    // A neighbour near its corner, farther than the radius (41 pixels): nothing; at its centre: joins.
    p = at(*board, 2, 2, 35, 35);
    player.moveTo(p.x, p.y);
    player.frames(1);
    EXPECT_EQ(board->path().size(), 1u);
    p = at(*board, 2, 2, 20, 20);
    player.moveTo(p.x, p.y);
    player.frames(1);
    EXPECT_EQ(board->path().size(), 2u);
    EXPECT_TRUE(board->cell(2, 2)->taken);
    EXPECT_TRUE(board->cell(2, 2)->path);
    p = at(*board, 3, 3);
    player.moveTo(p.x, p.y);
    player.frames(1);
    ASSERT_EQ(board->path().size(), 3u);
    // Onto the first cell: nothing; onto the previous one: the last cell leaves.
    p = at(*board, 2, 2);
    player.moveTo(p.x, p.y);
    player.frames(1);
    EXPECT_EQ(board->path().size(), 2u);
    EXPECT_FALSE(board->cell(3, 3)->taken);
    EXPECT_FALSE(board->cell(3, 3)->path);
    p = at(*board, 1, 1);
    player.moveTo(p.x, p.y);
    player.frames(1);
    EXPECT_EQ(board->path().size(), 1u);
    player.up(p.x, p.y);
}

TEST_F(Game4Fixture, NoPathBeforeTheCountdownEnds) {
    enter(4);
    bind();
    player.frames(80);
    ASSERT_TRUE(built(board));
    host->lvlInfo()->gotoAndStop(rt::Value(74));
    auto p = at(*board, 1, 1);
    player.down(p.x, p.y);
    player.frames(1);
    EXPECT_FALSE(board->drawingnow);
    player.up(p.x, p.y);
}

// A tile that joins in the frame of the release counts in the word, its colour count and its points alike.
TEST_F(Game4Fixture, AReleaseInTheFrameATileJoinedJudgesTheWholePath) {
    start();
    paintStripes(*board);
    const WordChainFixture::Cells path{{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    word(path, "CATS");
    auto p = at(*board, 0, 0);
    player.down(p.x, p.y);
    for (std::size_t i = 0; i < path.size(); ++i) {
        p = at(*board, path[i].first, path[i].second);
        player.moveTo(p.x, p.y);
        player.frames(1);
    }
    // S joined in the last frame; the preview still shows CAT and CAT's points.
    EXPECT_EQ(host->tf_word()->text(), "CAT");
    player.up(p.x, p.y);
    EXPECT_EQ(json(host->wordlist), R"(["CATS"])");
    EXPECT_EQ(json(host->foundWords), R"([["57","CATS"]])");  // 8 + 2 + 2 + 5 + 40
    EXPECT_EQ(total(), "57");
}

TEST_F(Game4Fixture, ShortPathsAndNonWordsScoreNothing) {
    start();
    paintStripes(*board);
    word({{0, 0}, {0, 1}, {0, 2}}, "QXZ");
    drag(*board, {{0, 0}, {0, 1}});
    EXPECT_EQ(host->tf_word()->text(), "");
    EXPECT_EQ(host->tf_score()->text(), "");
    drag(*board, {{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(total(), "0");
    EXPECT_EQ(board->score->value(), 0);
    EXPECT_EQ(board->cell(0, 2)->letter, "Z");
    EXPECT_FALSE(board->cell(0, 2)->taken);
}

// A vertical word of three at the bottom of a column: the three tiles above fall three rows and the three new
// tiles start three rows above their cells, landing together.
TEST_F(Game4Fixture, CollapseAndRefillDropByTheLowestHole) {
    start();
    paintStripes(*board);
    const WordChainFixture::Cells path{{2, 3}, {2, 4}, {2, 5}};
    word(path, "CAT");
    auto top = board->cell(2, 0)->tile;
    drag(*board, path);
    EXPECT_EQ(board->cell(2, 3)->tile, top);
    for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(board->cell(2, j)->tile->y(), (j - 3) * 90.0) << j;
    player.wait(400);
    for (int j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(board->cell(2, j)->tile->y(), j * 90.0) << j;
}

// A refill vowel over the cap of 15 is drawn again, uncounted, and the count stays at 15.
TEST_F(Game4Fixture, TheRefillKeepsTheVowelCountAtFifteen) {
    start();
    paintStripes(*board);
    word({{0, 0}, {0, 1}, {0, 2}}, "CAT");
    board->samohlasky = 20;
    board->setRandom([] { return 0.25; });  // colour 1, letter A, again and again
    drag(*board, {{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(board->samohlasky, 15);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(board->cell(0, j)->letter, "A");
}

// A second word released while the first word's tiles still fall: every tile lands on a cell.
TEST_F(Game4Fixture, TilesMovedAgainWhileFallingLandOnTheirCells) {
    start();
    paintStripes(*board);
    word({{1, 3}, {1, 4}, {1, 5}}, "CAT");
    drag(*board, {{1, 3}, {1, 4}, {1, 5}});
    paintStripes(*board);
    word({{1, 3}, {1, 4}, {1, 5}}, "DOG");
    drag(*board, {{1, 3}, {1, 4}, {1, 5}});  // three frames after the first release
    player.wait(500);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(board->cell(i, j)->tile->y(), j * 90.0) << i << "," << j;
}

// Saved while the new tiles fall: every tile is stored at its cell, and a resumed board shows them there.
TEST_F(Game4Fixture, ASaveWhileTilesFallStoresEveryTileAtItsCell) {
    start();
    paintStripes(*board);
    word({{3, 3}, {3, 4}, {3, 5}}, "CAT");
    drag(*board, {{3, 3}, {3, 4}, {3, 5}});
    ASSERT_NE(board->cell(3, 0)->tile->y(), 0);  // still above the board
    player.press("game4.game.btnSave");
    auto a = saved("wordconnect").asArray();
    ASSERT_TRUE(a);
    for (std::size_t k = 0; k < 30; ++k) {
        EXPECT_EQ(a->at(4 * k + 1).toNumber(), static_cast<double>(k / 6) * 90);
        EXPECT_EQ(a->at(4 * k + 2).toNumber(), static_cast<double>(k % 6) * 90);
    }
}

// Every road out of the board leaves no clock, stage listener or tween of it running.
TEST_F(Game4Fixture, LeavingByAnyRoadStopsClockListenersAndTweens) {
    const std::vector<std::string> roads{"exit", "save", "menu"};
    for (const auto& road : roads) {
        SCOPED_TRACE(road);
        TearDown();
        start();
        paintStripes(*board);
        word({{0, 3}, {0, 4}, {0, 5}}, "CAT");
        drag(*board, {{0, 3}, {0, 4}, {0, 5}});  // tiles falling: tweens run
        auto kept = board;
        auto stage = player.stage();
        if (road == "exit") player.press("game4.btnExit");
        else if (road == "save") player.press("game4.game.btnSave");
        else root->gotoAndStop(rt::Value("menu"));
        EXPECT_FALSE(kept->tmLimit->running());
        EXPECT_FALSE(stage->hasListener(rt::MouseEvent::MOUSE_DOWN, kept.get(), &WordChainBoard::startDrawing));
        EXPECT_FALSE(stage->hasListener(rt::Event::ENTER_FRAME, kept.get(), &WordChainBoard::drawing));
        for (int j = 0; j < 6; ++j) EXPECT_FALSE(TweenEngine::isTweening(rt::Value(kept->cell(0, j)->tile))) << j;
        const double t = kept->time->value();
        player.wait(2000);
        EXPECT_EQ(kept->time->value(), t);
        kept->removeListeners();  // a second call is harmless
    }
}

}  // namespace
}  // namespace lark::test

namespace lark::test {
namespace {

// Game 4's board tests its host's language first: in any other than English no word is valid, and upper
// case counts in its English list (a word written in capitals there is found).
TEST_F(Game4Fixture, TheDictionaryTestNeedsEnglish) {
    start();
    for (const char* w : {"CAT", "cat", "HOUSES"}) {
        board->word = w;
        EXPECT_TRUE(board->checkWord()) << w;
    }
    board->word = "AT";
    EXPECT_FALSE(board->checkWord());
    host->lang = rt::Value("cz");
    for (const char* w : {"CAT", "HOUSES"}) {
        board->word = w;
        EXPECT_FALSE(board->checkWord()) << w;
    }
}

}  // namespace
}  // namespace lark::test
