// Game 8, word fill, on the real document: a board of the hidden words' tiles and blank cells, every word
// found to the result screen with the bonus (the stored best a running total), relax mode, the walk that a
// blank cell stops, taps and found tiles, leaving during a drag, and the candidate rule that spares the last.
#include <set>

#include "games/word_search/WordFillGame.h"
#include "games/word_search/WordSearchLists.h"
#include "runtime/value/Array.h"
#include "tests/games/word_search/WordSearchFixture.h"

namespace lark::test {
namespace {

TEST(Game8Words, CandidatesOfThreeToSevenLettersSpareTheLast) {
    struct Row {
        std::string list;
        std::size_t count;
        std::size_t taken;
    };
    std::string many;
    for (int i = 0; i < 300; ++i) many += (i ? "," : "") + std::string("W") + std::to_string(1000 + i);
    for (const Row& r : {Row{"CAT,DOG,OWL", 250, 2}, Row{"CAT", 250, 0}, Row{"", 250, 0}, Row{"AB,CAT,ABCDEFGH,DOG", 250, 1},
                         Row{many, 250, 250}}) {
        const auto words = WordSearchLists::candidates(r.list, r.count, 7, true);
        EXPECT_EQ(words.size(), r.taken) << r.list.substr(0, 20);
        EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    }
    // Game 2's rule keeps the last.
    EXPECT_EQ(WordSearchLists::candidates("CAT,DOG,OWL", 250).size(), 3u);
}

class Game8 : public WordSearchFixture {
protected:
    void enter(bool relaxed = false) {
        bootToMenu();
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        if (relaxed) root->relax = 1;
        root->playFromSaved(rt::Value(8));
        player.frames(1);
        game = root->child<WordFillGame>("game");
        ASSERT_NE(game, nullptr);
    }
    int tileFrame(int x, int y) { return game->tileAt(x, y)->currentFrame(); }
    int overFrame(int x, int y) { return game->tileAt(x, y)->child<rt::MovieClip>("over")->currentFrame(); }
    bool blank(int x, int y) { return tileFrame(x, y) == WordFillGame::kBlankTile; }
    void findAll() {
        const auto words = game->grid().usedWords;
        for (const auto& w : words) {
            if (root->currentLabel() != "g8") break;
            ASSERT_TRUE(dragWord("game", game->grid(), w)) << w;
        }
    }
    std::shared_ptr<WordFillGame> game;
};

TEST_F(Game8, EveryWordFoundEndsTheBoardAndTheBestRunsOn) {
    enter();
    auto& g = game->grid();
    const std::size_t placed = g.usedWords.size();
    ASSERT_EQ(placed, 20u);
    EXPECT_EQ(text("game.tf_count"), "0/20");
    EXPECT_EQ(g.labels.size(), 20u);
    // Only the hidden words' cells hold letters: every other cell is a blank tile without a letter.
    std::size_t letters = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 13; ++y) {
            if (blank(x, y)) {
                EXPECT_EQ(g.letterAt(x, y), "");
            } else {
                ++letters;
                EXPECT_EQ(tileFrame(x, y), WordFillGame::kLetterTile);
            }
        }
    EXPECT_EQ(letters, g.arr_letters.size());

    player.wait(3000);
    EXPECT_EQ(text("game.tf_score"), "+247");
    const std::string first = g.usedWords.front();
    auto span = findInGrid(g, first);
    ASSERT_TRUE(span);
    dragCells("game", span->x0, span->y0, span->x1, span->y1);
    EXPECT_EQ(tileFrame(span->x0, span->y0), WordFillGame::kFoundTile);
    EXPECT_EQ(tileFrame(span->x1, span->y1), WordFillGame::kFoundTile);
    EXPECT_EQ(text("game.tf_count"), "1/20");
    ASSERT_TRUE(game->mcSkrty);
    EXPECT_EQ(game->mcSkrty->numChildren(), 1);

    findAll();
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 247);  // the first board: the stored best was 0
    EXPECT_EQ(stored("g8").toNumber(), 247);
    EXPECT_FALSE(game->tm->running());
    EXPECT_EQ(game->mcSkrty, nullptr);

    // A second board: the result adds the stored best, so the best is a running total.
    const double total = root->storedNumber("total");
    player.press("btnAgain");
    ASSERT_EQ(root->currentLabel(), "g8");
    player.frames(1);
    game = root->child<WordFillGame>("game");
    ASSERT_NE(game, nullptr);
    player.wait(1000);
    findAll();
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 247 + 249);
    EXPECT_EQ(stored("g8").toNumber(), 247 + 249);
    EXPECT_EQ(root->storedNumber("total"), total + 247 + 249);
    auto history = stored("progress8").asArray();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->at(history->length() - 1).toNumber(), 247 + 249);
}

TEST_F(Game8, RelaxModeKeepsTheBonusAndBooksNothing) {
    enter(true);
    EXPECT_FALSE(visible("game.tf_score"));
    player.wait(5000);
    EXPECT_EQ(game->score, 250);
    findAll();
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(text("tf_score"), "-");
    EXPECT_EQ(stored("g8").toNumber(), 0);
}

TEST_F(Game8, ABlankCellStopsTheWalkAndTapsAndFoundTilesJudgeNothing) {
    enter();
    auto& g = game->grid();
    // A straight line: two letters, a blank, a letter. The selection ends before the blank.
    bool tried = false;
    for (int x = 0; x < 9 && !tried; ++x)
        for (int y = 0; y < 13 && !tried; ++y)
            for (int dx = -1; dx <= 1 && !tried; ++dx)
                for (int dy = -1; dy <= 1 && !tried; ++dy) {
                    if ((dx == 0 && dy == 0) || x + 3 * dx < 0 || x + 3 * dx > 8 || y + 3 * dy < 0 || y + 3 * dy > 12)
                        continue;
                    if (blank(x, y) || blank(x + dx, y + dy) || !blank(x + 2 * dx, y + 2 * dy) ||
                        blank(x + 3 * dx, y + 3 * dy))
                        continue;
                    player.drag({cellPath("game", x, y), cellPath("game", x + 3 * dx, y + 3 * dy)});
                    EXPECT_EQ(text("game.tf_res"), g.letterAt(x, y) + g.letterAt(x + dx, y + dy));
                    EXPECT_EQ(tileFrame(x, y), WordFillGame::kSelectedTile);
                    EXPECT_EQ(tileFrame(x + dx, y + dy), WordFillGame::kSelectedTile);
                    EXPECT_EQ(tileFrame(x + 3 * dx, y + 3 * dy), WordFillGame::kLetterTile);
                    EXPECT_EQ(game->current.size(), 2u);
                    player.release(cellPath("game", x + 3 * dx, y + 3 * dy));
                    EXPECT_EQ(tileFrame(x, y), WordFillGame::kLetterTile);
                    EXPECT_TRUE(game->current.empty());
                    tried = true;
                }
    EXPECT_TRUE(tried);

    // A tap judges its one cell: nothing is found and the tile is let go.
    const std::string word = g.usedWords.front();
    auto span = findInGrid(g, word);
    ASSERT_TRUE(span);
    dragCells("game", span->x0, span->y0, span->x1, span->y1);
    player.press(cellPath("game", span->x0, span->y0));
    EXPECT_EQ(text("game.tf_count"), "1/20");
    EXPECT_EQ(tileFrame(span->x0, span->y0), WordFillGame::kFoundTile);
    EXPECT_EQ(overFrame(span->x0, span->y0), WordFillGame::kOverOff);

    // A found word dragged again is no longer hidden: its tiles stay found, the highlight parks.
    player.drag({cellPath("game", span->x0, span->y0), cellPath("game", span->x1, span->y1)});
    EXPECT_EQ(overFrame(span->x0, span->y0), WordFillGame::kOverOn);
    EXPECT_NE(player.read("game.high.x").toNumber(), WordFillGame::kParked);  // the list entry still matches
    player.release(cellPath("game", span->x1, span->y1));
    EXPECT_EQ(tileFrame(span->x0, span->y0), WordFillGame::kFoundTile);
    EXPECT_EQ(overFrame(span->x0, span->y0), WordFillGame::kOverOff);
    EXPECT_EQ(player.read("game.high.x").toNumber(), WordFillGame::kParked);
    EXPECT_EQ(text("game.tf_count"), "1/20");
    EXPECT_EQ(game->mcSkrty->numChildren(), 1);
}

TEST_F(Game8, LeavingDuringADragDropsTheBoardAndTheReleaseReadsNothing) {
    enter();
    const double total = root->storedNumber("total");
    auto span = findInGrid(game->grid(), game->grid().usedWords.front());
    ASSERT_TRUE(span);
    player.drag({cellPath("game", span->x0, span->y0), cellPath("game", span->x1, span->y1), "game.btnExit"});
    player.release("game.btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_TRUE(game->grid().grid.empty());
    EXPECT_EQ(game->grid().gameSprite, nullptr);
    EXPECT_FALSE(game->tm->running());
    EXPECT_EQ(root->storedNumber("total"), total);
    // A later release anywhere reaches nothing of the game.
    player.press("modes");
    EXPECT_EQ(game->grid().dragMode, "drag");
}

}  // namespace
}  // namespace lark::test
