// Game 2, the classic word search, on the real document: a grid played to the result screen, the exit that
// books nothing, the word list's colours while dragging, the background store and the grids of three languages.
#include <set>

#include "games/word_search/ClassicWordSearchGame.h"
#include "runtime/value/Array.h"
#include "tests/games/word_search/WordSearchFixture.h"

namespace lark::test {
namespace {

class Game2 : public WordSearchFixture {
protected:
    // Enters game 2 with this stored best and word-list language.
    void enter(double best = 0, double lang = 1) {
        bootToMenu();
        // When the document has no such store, neither the best nor autoSubmit is set, and the
        // game starts from whatever the store already holds.
        if (root->sopic) {
            root->sopic->data()->set("autoSubmit", rt::Value(2));
            // The score field shows one more than this stored best: enter(5) shows "6", the grid
            // the game will book.
            root->sopic->data()->set("g2", rt::Value(best));
        }
        if (root->myLang) root->myLang->data()->set("currentLang", rt::Value(lang));
        root->playFromSaved(rt::Value(2));
        // One frame lets the game's frame build its "game" child before it is looked up.
        player.frames(1);
        game = root->child<ClassicWordSearchGame>("game");
        ASSERT_NE(game, nullptr);
    }
    std::shared_ptr<ClassicWordSearchGame> game;
};

TEST_F(Game2, CompletingTheGridBooksOneMoreGridAsTheBest) {
    enter(5);
    EXPECT_EQ(text("game.tf_score"), "6");
    const double total = root->storedNumber("total");
    const std::size_t played = stored("progress2").asArray() ? stored("progress2").asArray()->length() : 0;
    // A copy is taken, because grid().usedWords shrinks by one with each find. After the first of
    // ten words, nine are left.
    auto words = game->grid().usedWords;
    ASSERT_GE(words.size(), 10u);
    for (std::size_t i = 0; i < words.size(); ++i) {
        ASSERT_TRUE(dragWord("game", game->grid(), words[i])) << words[i];
        // Only the last find leaves "g2". Every earlier one must keep the frame, or the grid would
        // end early.
        if (i + 1 < words.size()) {
            EXPECT_EQ(game->grid().usedWords.size(), words.size() - i - 1);
            EXPECT_EQ(root->currentLabel(), "g2");
        }
    }
    EXPECT_EQ(root->currentLabel(), "over");
    // Booking writes the new best (6 over 5), adds 6 to the total and appends 6 to the progress
    // history.
    EXPECT_EQ(stored("g2").toNumber(), 6);
    EXPECT_EQ(root->storedNumber("total"), total + 6);
    auto history = stored("progress2").asArray();
    ASSERT_TRUE(history);
    ASSERT_EQ(history->length(), played + 1);
    EXPECT_EQ(history->at(played).toNumber(), 6);
    EXPECT_EQ(text("tf_score"), "6");
}

TEST_F(Game2, LeavingThroughTheExitBooksNothing) {
    enter(3);
    const double total = root->storedNumber("total");
    const std::string history = rt::toJson(stored("progress2"));
    ASSERT_TRUE(dragWord("game", game->grid(), game->grid().usedWords.front()));
    player.press("game.btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
    // Best, total and history are compared with their values before the drag. A found word alone
    // books nothing.
    EXPECT_EQ(stored("g2").toNumber(), 3);
    EXPECT_EQ(root->storedNumber("total"), total);
    EXPECT_EQ(rt::toJson(stored("progress2")), history);
    // The grid's stage listener went with the game: a release on the menu judges nothing.
    EXPECT_EQ(game->grid().gameSprite, nullptr);
    // The grid's stage listener is already gone, so this press on the menu meets nothing of the
    // grid.
    player.pressAt(200, 400);
}

TEST_F(Game2, TheListLightsTheWordUnderADragAndAStarMarksTheLastFound) {
    enter();
    auto& grid = game->grid();
    // Word 1 is the one found here, so word 0 is still unfound for the backwards drag below.
    const std::string word = grid.usedWords.at(1);
    auto span = findInGrid(grid, word);
    ASSERT_TRUE(span);
    auto label = grid.labelsFor(word).at(0);
    player.drag({cellPath("game", span->x0, span->y0), cellPath("game", span->x1, span->y1)});
    EXPECT_EQ(label->textColor(), 0xFFFF00u);
    EXPECT_EQ(text("game.tf_res"), word);
    EXPECT_FALSE(grid.outlineSprite->graphics().empty());
    // Labels with the same text as the dragged word are skipped, since they may light too. Every
    // other label stays white.
    for (const auto& other : grid.labels) {
        if (other != label && rt::str::toUpperCase(other->text()) != word) {
            EXPECT_EQ(other->textColor(), 0xFFFFFFu);
        }
    }
    // Releasing hides the word's label, clears the result field and moves the outline into the
    // old-outline sprite. It puts the star at the label's horizontal middle and top.
    player.release(cellPath("game", span->x1, span->y1));
    EXPECT_FALSE(label->visible());
    EXPECT_EQ(text("game.tf_res"), "");
    EXPECT_TRUE(grid.outlineSprite->graphics().empty());
    EXPECT_FALSE(grid.oldOutlineSprite->graphics().empty());
    EXPECT_EQ(frameOf("game.star"), ClassicWordSearchGame::kStarShown);
    EXPECT_DOUBLE_EQ(game->star()->x(), label->x() + label->width() * 0.5);
    EXPECT_DOUBLE_EQ(game->star()->y(), label->y());

    // Backwards (unless it reads the same) is no find.
    const std::string next = grid.usedWords.at(0);
    auto back = findInGrid(grid, next);
    ASSERT_TRUE(back);
    std::string reversed;
    // The word is reversed one character at a time through rt::str, so multi-byte letters stay
    // whole.
    for (int i = rt::str::length(next) - 1; i >= 0; --i) reversed += rt::str::charAt(next, i);
    // A palindrome read backwards would match, so it is left out of the check.
    if (reversed != next) {
        dragCells("game", back->x1, back->y1, back->x0, back->y0);
        // A backwards drag finds nothing, so word 0 stays first in the list.
        EXPECT_EQ(grid.usedWords.at(0), next);
    }
}

TEST_F(Game2, TheBackgroundCyclesAndIsRemembered) {
    enter();
    auto bc = game->bc();
    ASSERT_NE(bc, nullptr);
    EXPECT_EQ(bc->currentFrame(), 1);
    const int frames = bc->totalFrames();
    ASSERT_GE(frames, 3);
    // Each press moves the background one frame on and writes that frame to "WSG" at once. After
    // the last frame the next press wraps to 1.
    for (int f = 2; f <= frames; ++f) {
        player.press("game.btnBc");
        EXPECT_EQ(bc->currentFrame(), f);
        EXPECT_EQ(onDisk("WSG").get("chosenBc").toNumber(), f);
    }
    player.press("game.btnBc");
    EXPECT_EQ(bc->currentFrame(), 1);
    EXPECT_EQ(onDisk("WSG").get("chosenBc").toNumber(), 1);
    // This press leaves frame 2 stored, which the new game must show below.
    player.press("game.btnBc");

    // A new game shows the stored picture.
    player.press("game.btnExit");
    root->playFromSaved(rt::Value(2));
    player.frames(1);
    EXPECT_EQ(frameOf("game.bc"), 2);
}

// English grids are all A to Z; Russian grids fill with Cyrillic letters; Greek words lie among Latin filler.
TEST_F(Game2, TheLanguageChoosesTheWordsAndTheFillerLetters) {
    // For each language code: whether the words are Cyrillic, whether the filler is Cyrillic, and
    // whether the words are Greek.
    struct Row {
        double lang;
        bool wordsCyrillic, fillCyrillic, wordsGreek;
    };
    for (Row r : {Row{1, false, false, false}, Row{9, true, true, false}, Row{16, true, true, false},
                  Row{19, false, false, true}}) {
        SCOPED_TRACE(r.lang);
        enter(0, r.lang);
        auto& grid = game->grid();
        ASSERT_GE(grid.usedWords.size(), 8u);
        std::set<std::pair<int, int>> wordCells;
        for (const auto& w : grid.usedWords) {
            auto span = findInGrid(grid, w);
            ASSERT_TRUE(span) << w;
            // dx and dy are the step signs from the start cell to the end cell. x0 = 5, x1 = 2
            // gives dx = -1, and equal ends give 0.
            const int n = rt::str::length(w), dx = (span->x1 > span->x0) - (span->x1 < span->x0),
                      dy = (span->y1 > span->y0) - (span->y1 < span->y0);
            for (int i = 0; i < n; ++i) wordCells.insert({span->x0 + dx * i, span->y0 + dy * i});
            const char16_t first = rt::str::toU16(w)[0];
            // Only the first UTF-16 unit is tested. It must lie in 0x400–0x4FF (Cyrillic) or
            // 0x370–0x3FF (Greek).
            EXPECT_EQ(first >= 0x400 && first <= 0x4FF, r.wordsCyrillic) << w;
            EXPECT_EQ(first >= 0x370 && first <= 0x3FF, r.wordsGreek) << w;
        }
        int filler = 0;
        // The grid is 8 columns by 11 rows. Every cell on no word's line is filler.
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 11; ++y) {
                if (wordCells.count({x, y})) continue;
                ++filler;
                const char16_t c = rt::str::toU16(grid.letterAt(x, y))[0];
                // Cyrillic filler must be a capital in 0x410–0x42F, and Latin filler a capital A
                // to Z.
                const bool cyrillic = c >= 0x410 && c <= 0x42F, latin = c >= 'A' && c <= 'Z';
                EXPECT_TRUE(r.fillCyrillic ? cyrillic : latin) << grid.letterAt(x, y);
            }
        // More than 20 filler cells keeps the script check from passing on a near-empty sample.
        EXPECT_GT(filler, 20);
        TearDown();
    }
}

}  // namespace
}  // namespace lark::test
