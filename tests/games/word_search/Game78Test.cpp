// Game 78, dave vadar azeru, on the real document: the first start from an empty store, a level played to its
// panel (50 and the bonus, the save written at once), the next level, continuing and starting anew from the
// dialog, the last level's panel, hints and the bonus counter, leaving, and the level rules as tables.
#include <cmath>
#include <set>

#include "games/word_search/CategoryWordBank.h"
#include "games/word_search/LevelDonePanel.h"
#include "games/word_search/ThemedLevelsBanner.h"
#include "games/word_search/ThemedLevelsGame.h"
#include "runtime/clock/Timer.h"
#include "runtime/value/Array.h"
#include "shared/clips/PlaceHolder.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/word_search/WordSearchFixture.h"

namespace lark::test {
namespace {

// The word list's layout, reached from a test.
class ThemedLevelsProbe : public ThemedLevelsGame {
public:
    using ThemedLevelsGame::layOutWordList;
};

TEST(Game78Rules, BlocksCountersAndLooks) {
    struct Row {
        double mode, level;
        const char* counter;
    };
    for (Row r : {Row{3, 41, "1/40"}, {3, 80, "40/40"}, {2, 1, "1/40"}, {4, 81, "1/40"}, {1, 57, "57/120"}})
        EXPECT_EQ(ThemedLevelsGame::counterText(r.mode, r.level), r.counter) << r.mode << " " << r.level;
    EXPECT_EQ(ThemedLevelsGame::blockOf(3).first, 41);
    EXPECT_EQ(ThemedLevelsGame::blockOf(3).last, 80);
    EXPECT_EQ(ThemedLevelsGame::saveKey(3), "saved3");
    struct LookRow {
        const char* diff;
        unsigned size;
        double spacing, lengthLimit, wordLimit;
        int given;
        double shift;
    };
    for (LookRow r : {LookRow{"EASY", 5, 65, 5, 3, 2, -7}, {"MEDIUM", 7, 50, 7, 4, 1, -9}, {"HARD", 9, 38, 9, 5, 0, -4},
                      {"other", 5, 65, 5, 3, 2, -7}}) {
        const auto l = LetterBoxPuzzle::lookOf(r.diff);
        EXPECT_EQ(l.size, r.size);
        EXPECT_EQ(l.spacing, r.spacing);
        EXPECT_EQ(l.lengthLimit, r.lengthLimit);
        EXPECT_EQ(l.wordLimit, r.wordLimit);
        EXPECT_EQ(l.given, r.given);
        EXPECT_EQ(l.lineShift, r.shift);
    }
}

TEST(Game78Rules, TheCandidatesAreTheDistinctWordsShortEnough) {
    auto game = std::make_shared<ThemedLevelsProbe>();
    game->wordlist1 = {"CAT", "DOG", "CAT", "ELEPHANT", "OX", "GIRAFFE", "HIPPOPOTAMUS", "DOG"};
    game->lengthLimit = 7;
    game->initWords();
    auto words = game->grid().wordList;
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::vector<std::string>{"CAT", "DOG", "GIRAFFE"}));
}

class Game78 : public WordSearchFixture {
protected:
    void enter(const std::map<std::string, std::string>& stores = {}) {
        enterGame(78, stores);
        game = root->child<ThemedLevelsGame>("game");
        ASSERT_NE(game, nullptr);
    }
    void toLevel() {
        for (int i = 0; i < 5 && game->currentFrame() != ThemedLevelsGame::kLevel; ++i) player.frames(1);
        ASSERT_EQ(game->currentFrame(), ThemedLevelsGame::kLevel);
    }
    // Finds every hidden word; the panel comes half a second after the last.
    void finishLevel() {
        const auto words = game->grid().usedWords;
        for (const auto& w : words) ASSERT_TRUE(dragWord("game", game->grid(), w)) << w;
        player.wait(600);
    }
    std::shared_ptr<LevelDonePanel> panel() { return game->mcDone(); }
    std::shared_ptr<ThemedLevelsGame> game;
};

// The boxes take their size from the document.
TEST_F(Game78, RowsWrapPastTheirLineAndAWideListShrinks) {
    enter();
    auto game = std::make_shared<ThemedLevelsProbe>();
    game->diff = "MEDIUM";
    auto& g = game->grid();
    g.wordsSprite = rt::make<rt::Sprite>();
    // Boxes are 24 wide and 2 apart: 11 letters make a row 284 wide.
    g.usedWords = {"ABCDEFGHIJK", "ABCD", "ABCDEFGHIJK"};
    game->layOutWordList();
    ASSERT_EQ(game->allwords.size(), 3u);
    EXPECT_EQ(game->allwords[0]->x(), 12);
    EXPECT_EQ(game->allwords[0]->y(), 75);
    // The second row follows on the line; it ends past 320, so the third starts a new line.
    EXPECT_EQ(game->allwords[1]->x(), 12 + game->allwords[0]->width() + 10);
    EXPECT_EQ(game->allwords[1]->y(), 75);
    EXPECT_EQ(game->allwords[2]->x(), 12);
    EXPECT_EQ(game->allwords[2]->y(), 75 + game->allwords[1]->height() + 5);
    EXPECT_FALSE(game->allwords[0]->visible());
    // The first letter given (medium), the others empty; each row in its own colour.
    auto box = std::dynamic_pointer_cast<PlaceHolder>(game->allwords[1]->getChildAt(0));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->tf_letter()->text(), "A");
    EXPECT_EQ(std::dynamic_pointer_cast<PlaceHolder>(game->allwords[1]->getChildAt(1))->tf_letter()->text(), "");
    EXPECT_EQ(box->bc()->currentFrame(), 2);
    // Wider than 380: scaled to 370, proportions kept, centred on 185.
    EXPECT_NEAR(g.wordsSprite->width(), 370, 0.01);
    EXPECT_NEAR(g.wordsSprite->scaleY(), g.wordsSprite->scaleX(), 1e-9);
    EXPECT_NEAR(g.wordsSprite->x(), 185 - 185, 0.01);
}

TEST_F(Game78, AFirstStartPlaysTheFirstLevelOfTheBlockToItsPanel) {
    enter();
    // The store's four saves are written at once; no dialog.
    for (const char* key : {"saved1", "saved2", "saved3", "saved4"})
        EXPECT_EQ(rt::toJson(onDisk("finditS").get(key)), "[0,0]") << key;
    toLevel();
    EXPECT_EQ(game->level, 41);
    EXPECT_EQ(text("game.tf_level"), "1/40");
    EXPECT_EQ(text("game.tf_diff"), "MEDIUM");
    EXPECT_EQ(text("game.tf_name"), "ANIMALS");
    // The level banner says the same and rests on its last frame.
    std::shared_ptr<ThemedLevelsBanner> banner;
    for (const auto& c : game->children())
        if (auto b = std::dynamic_pointer_cast<ThemedLevelsBanner>(c)) banner = b;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->tf()->text(), "LEVEL 1/40");
    auto& g = game->grid();
    ASSERT_EQ(g.grid.size(), 7u);
    EXPECT_LE(g.usedWords.size(), 4u);
    EXPECT_GE(g.usedWords.size(), 3u);
    for (const auto& w : g.usedWords) {
        EXPECT_GE(w.size(), 3u);
        EXPECT_LE(w.size(), 7u);
    }
    EXPECT_EQ(text("game.btnHint.tf"), "USE HINT (" + std::to_string(g.usedWords.size() - 1) + ")");
    EXPECT_EQ(text("game.tf_limit"), "+75");
    EXPECT_FALSE(panel()->visible());
    // The rows come up one by one.
    EXPECT_FALSE(game->allwords[0]->visible());
    player.wait(1100);
    EXPECT_TRUE(game->allwords[0]->visible());
    player.wait(1000);
    for (const auto& row : game->allwords) EXPECT_TRUE(row->visible());
    EXPECT_EQ(banner->currentFrame(), ThemedLevelsBanner::kRestFrame);

    // A word is taken as soon as the drag covers it, before the release: +25 at once, the row faded and spelt.
    EXPECT_EQ(text("game.tf_limit"), "+74");
    const std::string word = g.usedWords.front();
    auto span = findInGrid(g, word);
    ASSERT_TRUE(span);
    player.drag({cellPath("game", span->x0, span->y0), cellPath("game", span->x1, span->y1)});
    EXPECT_EQ(game->limit, 99);
    EXPECT_EQ(g.dragMode, "none");
    EXPECT_EQ(g.currColor, 2u);  // the accepted word's band took colour 1
    auto row = game->rowFor(word);
    ASSERT_TRUE(row);
    EXPECT_DOUBLE_EQ(row->alpha(), 0.2);
    EXPECT_EQ(std::dynamic_pointer_cast<PlaceHolder>(row->getChildAt(row->numChildren() - 1))->tf_letter()->text(),
              word.substr(word.size() - 1));
    EXPECT_GE(frameOf("game.mcEfekt"), 2);
    EXPECT_EQ(text("game.mcEfekt.c.tf"), word);
    player.release(cellPath("game", span->x1, span->y1));

    const auto rest = std::vector<std::string>(g.usedWords.begin(), g.usedWords.end());
    for (const auto& w : rest) ASSERT_TRUE(dragWord("game", g, w)) << w;
    EXPECT_EQ(g.currColor, (2 * (rest.size() + 1)) % 7);
    EXPECT_EQ(root->score, 50);  // the level's 50 at once; the bonus at the panel
    EXPECT_FALSE(panel()->visible());
    const double bonus = game->limit;
    player.wait(600);
    ASSERT_TRUE(panel()->visible());
    EXPECT_EQ(text("game.tf_res"), "COMPLETE");
    EXPECT_EQ(root->score, 50 + bonus);
    EXPECT_EQ(text("game.mcDone.tf_score"), rt::numberToString(50 + bonus));
    EXPECT_EQ(text("game.mcDone.tf_level"), "LEVEL");
    // Saved and written out at once.
    EXPECT_EQ(rt::toJson(onDisk("finditS").get("saved3")), "[41," + rt::numberToString(50 + bonus) + "]");
    EXPECT_FALSE(game->tm->running());

    // Next: the next entry in the same clip, the score kept; a new panel, hidden.
    player.press("game.mcDone.btnNext");
    player.frames(1);
    EXPECT_EQ(game->level, 42);
    EXPECT_EQ(text("game.tf_level"), "2/40");
    EXPECT_EQ(text("game.tf_name"), "BIRTHDAY");
    EXPECT_FALSE(panel()->visible());
    EXPECT_EQ(root->score, 50 + bonus);
    EXPECT_EQ(text("game.tf_limit"), "+75");
}

TEST_F(Game78, TheDialogContinuesTheSavedBlockOrStartsItAgain) {
    const std::map<std::string, std::string> saved{
        {"finditS", R"({"saved1":[0,0],"saved2":[0,0],"saved3":[45,630],"saved4":[0,0]})"}};
    enter(saved);
    player.frames(3);
    EXPECT_EQ(game->currentFrame(), ThemedLevelsGame::kStart);
    EXPECT_TRUE(visible("game.ccc"));
    player.press("game.btnLoad");
    toLevel();
    EXPECT_EQ(game->level, 46);
    EXPECT_EQ(text("game.tf_level"), "6/40");
    EXPECT_EQ(root->score, 630);
    TearDown();

    enter(saved);
    player.press("game.btnNew");
    toLevel();
    EXPECT_EQ(game->level, 41);
    EXPECT_EQ(rt::toJson(onDisk("finditS").get("saved3")), "[0,0]");
    TearDown();

    // A save naming no level of the block starts the block from its first level.
    enter({{"finditS", R"({"saved1":[0,0],"saved2":[0,0],"saved3":[500,7],"saved4":[0,0]})"}});
    player.press("game.btnLoad");
    toLevel();
    EXPECT_EQ(game->level, 41);
}

TEST_F(Game78, TheLastLevelEndsTheGameWithoutASave) {
    enter({{"finditS", R"({"saved1":[0,0],"saved2":[0,0],"saved3":[79,1000],"saved4":[0,0]})"}});
    player.press("game.btnLoad");
    toLevel();
    EXPECT_EQ(game->level, 80);
    EXPECT_EQ(text("game.tf_level"), "40/40");
    finishLevel();
    ASSERT_TRUE(panel()->visible());
    EXPECT_EQ(text("game.mcDone.tf_level"), "GAME");
    EXPECT_EQ(frameOf("game.mcDone.btnNext"), LevelDonePanel::kNextLeaves);
    EXPECT_EQ(rt::toJson(onDisk("finditS").get("saved3")), "[79,1000]");
    // Submit once: the leaderboard opens over the panel and the button fades; closed again, a second press
    // opens nothing.
    player.press("game.mcDone.btnSubmit");
    EXPECT_DOUBLE_EQ(player.read("game.mcDone.btnSubmit.alpha").toNumber(), 0.2);
    ASSERT_NE(root->leader, nullptr);
    root->closeLeaderboard(nullptr);
    ASSERT_EQ(root->leader, nullptr);
    player.press("game.mcDone.btnSubmit");
    EXPECT_EQ(root->leader, nullptr);
    player.press("game.mcDone.btnNext");
    EXPECT_EQ(root->currentLabel(), "menu");
}

TEST_F(Game78, HintsPointAtTheLatestWordAndCostFifteen) {
    enter();
    toLevel();
    auto& g = game->grid();
    const std::size_t words = g.usedWords.size();
    ASSERT_GE(words, 3u);
    player.press("game.btnHint");
    EXPECT_EQ(game->hints_nr, words - 2);
    EXPECT_EQ(game->limit, 60);
    // The marker sits on the first letter of the last word still hidden.
    auto target = game->hints.back();
    auto field = g.letterField(target.x, target.y);
    const double w = game->h()->width();
    EXPECT_DOUBLE_EQ(game->h()->scaleX(), 0.7);
    EXPECT_DOUBLE_EQ(game->h()->x(), field->x() + w / 2 + 1);
    EXPECT_DOUBLE_EQ(game->h()->y(), field->y() + w / 2 - 5);
    // No second hint while it shows; a straight selection parks it.
    player.press("game.btnHint");
    EXPECT_EQ(game->limit, 60);
    player.drag({cellPath("game", 0, 0), cellPath("game", 1, 0)});
    player.release(cellPath("game", 1, 0));
    EXPECT_EQ(game->h()->x(), LetterBoxPuzzle::kParked);
    game->limit = 10;
    player.press("game.btnHint");
    EXPECT_EQ(text("game.tf_limit"), "+-5");
    player.wait(2000);
    EXPECT_EQ(text("game.tf_limit"), "+0");
    player.wait(4000);
    EXPECT_EQ(game->limit, 0);
    // Using the last hint dims the button; then nothing more.
    while (game->hints_nr > 0) {
        player.drag({cellPath("game", 0, 0), cellPath("game", 1, 0)});
        player.release(cellPath("game", 1, 0));
        player.press("game.btnHint");
    }
    EXPECT_DOUBLE_EQ(player.read("game.btnHint.alpha").toNumber(), 0.5);
    EXPECT_EQ(text("game.btnHint.tf"), "USE HINT (0)");
    const double limit = game->limit;
    player.drag({cellPath("game", 0, 0), cellPath("game", 1, 0)});
    player.release(cellPath("game", 1, 0));
    player.press("game.btnHint");
    EXPECT_EQ(game->limit, limit);
}

TEST_F(Game78, TheExitLeavesWithNothingSavedAndNothingRunning) {
    enter();
    toLevel();
    player.frames(2);
    player.press("game.btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(rt::toJson(onDisk("finditS").get("saved3")), "[0,0]");
    EXPECT_FALSE(game->tm->running());
    EXPECT_EQ(game->grid().gameSprite, nullptr);
    for (const auto& row : game->allwords) EXPECT_EQ(TweenEngine::getTweenCount(rt::Value(row)), 0);
}

}  // namespace
}  // namespace lark::test
