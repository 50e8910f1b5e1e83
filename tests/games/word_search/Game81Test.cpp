// Game 81, D-E 150, on the real document: the first run's store, the level screen's pages and buttons, a level
// played to its panel in normal and relax mode (the series total, the level's best, the page it reopens on,
// the root's best and overall total), next and again built in place, level 150's panel, the hint bonus booked
// at no less than 0, the leaderboard and submit buttons, the background switch, and the booking rules as
// tables.
#include <cmath>

#include "games/word_search/LevelDonePanel.h"
#include "games/word_search/LevelSeriesButton.h"
#include "games/word_search/LevelSeriesPuzzle.h"
#include "games/word_search/LevelSeriesScreen.h"
#include "runtime/value/Array.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/word_search/WordSearchFixture.h"

namespace lark::test {
namespace {

TEST(Game81Rules, PagesTitlesAndStoredPages) {
    struct PageRow {
        double finished, page;
    };
    for (PageRow r : {PageRow{1, 1}, {14, 1}, {15, 2}, {16, 2}, {37, 3}, {135, 10}, {149, 10}, {150, 10}})
        EXPECT_EQ(LevelSeriesScreen::pageAfter(r.finished), r.page) << r.finished;
    struct StoredRow {
        rt::Value stored;
        double page;
    };
    for (const StoredRow& r : {StoredRow{rt::Value(1), 1}, {rt::Value(7), 7}, {rt::Value(10), 10}, {rt::Value(0), 1},
                               {rt::Value(11), 1}, {rt::Value(-3), 1}, {rt::Value(2.5), 1}, {rt::Value("x"), 1},
                               {rt::Value(), 1}})
        EXPECT_EQ(LevelSeriesScreen::usablePage(r.stored), r.page) << rt::toJson(r.stored);
    EXPECT_EQ(LevelSeriesPuzzle::titleOf("FAMILY"), "FAMILY");
    EXPECT_EQ(LevelSeriesPuzzle::titleOf("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(LevelSeriesPuzzle::titleOf("ABCDEFGHIJKLMNOPQRSTUV"), "ABCDEFGHIJKLMNOPQRST...");
}

// The word list's layout, reached from a test.
class LevelSeriesProbe : public LevelSeriesPuzzle {
public:
    using LevelSeriesPuzzle::layOutWordList;
};

class Game81 : public WordSearchFixture {
protected:
    void enter(const std::map<std::string, std::string>& stores = {}) {
        enterGame(81, stores);
        screen = root->child<LevelSeriesScreen>("ws");
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->currentFrame(), LevelSeriesScreen::kLevels);
    }
    // A store after a first run, with these keys changed.
    static std::string storeWith(const std::map<std::string, std::string>& keys) {
        rt::Value data = rt::Value::newObject();
        data.set("maxlevel", rt::Value(150));
        data.set("total", rt::Value(0));
        for (int i = 0; i <= 150; ++i) data.set("level" + std::to_string(i), rt::Value(-1));
        for (const char* k : {"bg", "page", "relax"}) data.set(k, rt::Value(1));
        for (const auto& [k, v] : keys) data.set(k, rt::fromJson(v));
        return rt::toJson(data);
    }
    std::shared_ptr<LevelSeriesButton> button(int k) { return screen->levelButton(k); }
    void startLevel(int k) {
        player.press("ws.holder.b" + std::to_string(k));
        ASSERT_EQ(screen->currentFrame(), LevelSeriesScreen::kPuzzle);
        player.frames(2);
        puzzle = screen->child<LevelSeriesPuzzle>("game");
        ASSERT_NE(puzzle, nullptr);
        ASSERT_EQ(puzzle->currentFrame(), LevelSeriesPuzzle::kSetUp);
    }
    void findAll() {
        const auto words = puzzle->grid().usedWords;
        for (const auto& w : words) ASSERT_TRUE(dragWord("ws.game", puzzle->grid(), w)) << w;
    }
    double onDiskNumber(const std::string& key) { return onDisk("zm8eccbdvii").get(key).toNumber(); }
    std::shared_ptr<LevelDonePanel> panel() { return puzzle->mcDone(); }

    std::shared_ptr<LevelSeriesScreen> screen;
    std::shared_ptr<LevelSeriesPuzzle> puzzle;
};

TEST_F(Game81, AFirstRunWritesTheStoreAndShowsTheFirstPage) {
    enter();
    const rt::Value disk = onDisk("zm8eccbdvii");
    EXPECT_EQ(disk.get("maxlevel").toNumber(), 150);
    EXPECT_EQ(disk.get("total").toNumber(), 0);
    for (int i = 0; i <= 150; ++i) EXPECT_EQ(disk.get("level" + std::to_string(i)).toNumber(), -1) << i;
    for (const char* k : {"bg", "page", "relax"}) EXPECT_EQ(disk.get(k).toNumber(), 1) << k;
    EXPECT_EQ(text("ws.tf_page"), "1/10");
    EXPECT_EQ(text("ws.tf_overall"), "OVERALL: 0");
    EXPECT_FALSE(visible("ws.btnPrev"));
    EXPECT_TRUE(visible("ws.btnNext"));
    EXPECT_FALSE(visible("ws.btnSubmit"));
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(button(k)->tf_level()->text(), "#" + std::to_string(k));
        EXPECT_EQ(button(k)->tf_best()->text(), "0");
        EXPECT_EQ(button(k)->bc()->currentFrame(), 1);
        EXPECT_EQ(button(k)->num, k);
    }
    EXPECT_EQ(button(1)->tf_cat()->text(), "FAMILY");
    EXPECT_EQ(button(13)->word, "SPORTS ");

    // Paging: forward to page 10 (level 150 last, no way further), then back.
    player.press("ws.btnNext");
    EXPECT_EQ(text("ws.tf_page"), "2/10");
    EXPECT_EQ(button(1)->tf_level()->text(), "#16");
    EXPECT_TRUE(visible("ws.btnPrev"));
    for (int i = 0; i < 10; ++i) screen->setPageNext();
    EXPECT_EQ(text("ws.tf_page"), "10/10");
    EXPECT_FALSE(visible("ws.btnNext"));
    EXPECT_EQ(button(15)->tf_cat()->text(), "MOVIE GENRES");
    EXPECT_EQ(button(15)->num, 150);
    for (int i = 0; i < 12; ++i) screen->setPagePrev();
    EXPECT_EQ(text("ws.tf_page"), "1/10");
    EXPECT_FALSE(visible("ws.btnPrev"));

    // The leaderboard button opens game 81's results.
    player.press("ws.btnRes100");
    EXPECT_NE(root->leader, nullptr);
    EXPECT_EQ(root->gameMode, 81);
}

TEST_F(Game81, ALongCategoryScrollsAndStopsWhenTheScreenIsLeft) {
    enter({{"zm8eccbdvii", storeWith({{"page", "2"}})}});
    auto b = button(8);  // level 23, MUSICAL INSTRUMENTS
    ASSERT_EQ(b->word, "MUSICAL INSTRUMENTS");
    ASSERT_TRUE(b->tm);
    EXPECT_TRUE(b->tm->running());
    const std::string first = b->tf_cat()->text();
    player.wait(600);
    EXPECT_NE(b->tf_cat()->text(), first);
    EXPECT_EQ(b->tf_cat()->text().size(), static_cast<std::size_t>(LevelSeriesButton::kWindow));
    EXPECT_FALSE(button(1)->tm && button(1)->tm->running());  // level 16 is short
    player.press("ws.btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_FALSE(b->tm->running());
}

TEST_F(Game81, LongCategoriesScrollInWindowsThatGrowByOne) {
    enter();
    struct Row {
        const char* word;
        std::vector<std::string> ticks;  // tf_cat after each half second
    };
    const Row rows[] = {
        {"ABCDEFGHIJKLM", {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM"}},  // 13: no timer, the name as written
        {"ABCDEFGHIJKLMN", {"ABCDEFGHIJKLM", "BCDEFGHIJKLMN", "ABCDEFGHIJKLM"}},
        {"ABCDEFGHIJKLMNO", {"ABCDEFGHIJKLM", "BCDEFGHIJKLMNO", "CDEFGHIJKLMNO", "ABCDEFGHIJKLM"}},
    };
    auto b = button(3);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        b->endTimer();
        b->tf_cat()->setText(r.word);
        b->word = r.word;
        b->startTimer();
        for (const auto& expected : r.ticks) {
            player.wait(500);
            EXPECT_EQ(b->tf_cat()->text(), expected);
        }
    }
}

TEST_F(Game81, TheWordListWrapsPast370AndLongListsMoveUpOrShrink) {
    enter();  // the tiles take their size from the document
    auto probe = std::make_shared<LevelSeriesProbe>();
    auto& g = probe->grid();
    struct Row {
        std::vector<std::string> words;
        int wraps;
        double shift, scale;
    };
    const std::string nine = "ABCDEFGHI";  // 9 tiles: two to a line
    const Row rows[] = {
        {{"CAT", "DOG"}, 0, 0, 1},
        {{nine, nine, nine, nine, nine, nine, nine, nine, nine}, 4, -10, 1},
        {{nine, nine, nine, nine, nine, nine, nine, nine, nine, nine, nine}, 5, -8, 0.9},
        {{nine, nine, nine, nine, nine, nine, nine, nine, nine, nine, nine, nine, nine}, 6, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.words.size());
        g.wordsSprite = rt::make<rt::Sprite>();
        probe->allwords.clear();
        g.usedWords = r.words;
        probe->layOutWordList();
        ASSERT_EQ(probe->allwords.size(), r.words.size());
        EXPECT_EQ(probe->allwords[0]->x(), 10);
        EXPECT_EQ(probe->allwords[0]->y(), 80);
        int wraps = 0;
        for (std::size_t i = 1; i < r.words.size(); ++i) {
            const auto& prev = probe->allwords[i - 1];
            const auto& row = probe->allwords[i];
            if (row->y() > prev->y()) {
                ++wraps;
                EXPECT_EQ(row->x(), 10);
                EXPECT_GT(prev->x() + prev->width() + 6 + row->width(), 370);
                EXPECT_EQ(row->y(), prev->y() + row->height() + 5);
            } else {
                EXPECT_EQ(row->x(), prev->x() + prev->width() + 6);
            }
        }
        EXPECT_EQ(wraps, r.wraps);
        EXPECT_EQ(g.wordsSprite->y(), r.shift);
        EXPECT_DOUBLE_EQ(g.wordsSprite->scaleX(), r.scale);
    }
    // The tiles of one word share a colour; the colours run 1 to 5 from word to word.
    auto colourOf = [&](std::size_t i) {
        return std::dynamic_pointer_cast<rt::MovieClip>(probe->allwords[i]->getChildAt(0))
            ->child<rt::MovieClip>("bc")->currentFrame();
    };
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(colourOf(i), static_cast<int>(i % 5) + 1) << i;
}

TEST_F(Game81, ALevelFinishedInNormalModeBooksItsBonusAndTheSeriesTotal) {
    enter();
    const double overallBefore = root->storedNumber("total");
    startLevel(1);
    EXPECT_EQ(screen->level, 1);
    EXPECT_EQ(text("ws.game.tf_level"), "1/120");
    EXPECT_EQ(text("ws.game.tf_limit"), "+100");
    EXPECT_EQ(text("ws.game.tf_name"), "FAMILY");
    auto& g = puzzle->grid();
    EXPECT_EQ(g.grid.size(), 9u);
    EXPECT_EQ(g.grid[0].size(), 11u);
    // GRANDMOTHER and GRANDFATHER are too long to hide.
    for (const auto& w : g.usedWords) EXPECT_LE(w.size(), 9u) << w;
    EXPECT_EQ(text("ws.game.btnHint.tf"), "USE HINT (" + std::to_string(g.usedWords.size() - 1) + ")");
    player.wait(20000);
    EXPECT_EQ(puzzle->limit, 90);
    findAll();
    const double bonus = puzzle->limit;
    player.wait(600);
    ASSERT_TRUE(panel()->visible());
    EXPECT_EQ(text("ws.game.tf_name"), "COMPLETE");
    EXPECT_EQ(onDiskNumber("total"), 50 + bonus);
    EXPECT_EQ(onDiskNumber("level1"), bonus);
    EXPECT_EQ(onDiskNumber("page"), 1);
    EXPECT_EQ(text("ws.game.mcDone.tf_score"), rt::numberToString(50 + bonus));
    // The root books the series total as game 81's best and adds it to the overall total.
    EXPECT_EQ(root->storedNumber("g81"), 50 + bonus);
    EXPECT_EQ(root->storedNumber("total"), overallBefore + 50 + bonus);
    EXPECT_FALSE(puzzle->tm->running() && puzzle->limit != bonus);

    // Again: the same level rebuilt in place; finished again, its bonus adds to the total, the best kept.
    player.press("ws.game.mcDone.btnAgain");
    player.frames(2);
    EXPECT_EQ(screen->level, 1);
    EXPECT_EQ(puzzle->currentFrame(), LevelSeriesPuzzle::kSetUp);
    EXPECT_FALSE(panel()->visible());
    EXPECT_EQ(text("ws.game.tf_limit"), "+100");
    player.wait(10000);
    findAll();
    const double second = puzzle->limit;
    player.wait(600);
    EXPECT_EQ(onDiskNumber("total"), 50 + bonus + second);
    EXPECT_EQ(onDiskNumber("level1"), std::max(bonus, second));
    EXPECT_EQ(root->storedNumber("total"), overallBefore + 50 + bonus + 50 + bonus + second);

    // Next: level 2 in the same puzzle.
    player.press("ws.game.mcDone.btnNext");
    player.frames(2);
    EXPECT_EQ(screen->level, 2);
    EXPECT_EQ(screen->child<LevelSeriesPuzzle>("game"), puzzle);
    EXPECT_EQ(text("ws.game.tf_name"), rt::str::toUpperCase(screen->a[2][2].toString()));

    // Back to the level screen: level 1 finished, the total shown.
    player.press("ws.game.btnExit");
    EXPECT_EQ(screen->currentFrame(), LevelSeriesScreen::kLevels);
    EXPECT_EQ(button(1)->bc()->currentFrame(), 2);
    EXPECT_EQ(button(1)->tf_best()->text(), rt::numberToString(std::max(bonus, second)));
    EXPECT_EQ(text("ws.tf_overall"), "OVERALL: " + rt::numberToString(50 + bonus + second));
}

TEST_F(Game81, RelaxModeBooksTheFirstFinishOnlyAndShowsNoBonus) {
    enter({{"zm8eccbdvii", storeWith({{"relax", "2"}, {"page", "3"}})}});
    EXPECT_DOUBLE_EQ(player.read("ws.btnRelax.alpha").toNumber(), 0.3);
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(button(k)->tf_best()->text(), "");
    startLevel(15);  // level 45
    EXPECT_FALSE(visible("ws.game.tf_limit"));
    findAll();
    player.wait(600);
    ASSERT_TRUE(panel()->visible());
    EXPECT_EQ(text("ws.game.mcDone.tt"), "LEVEL COMPLETE");
    EXPECT_EQ(text("ws.game.mcDone.tf_score"), "-");
    EXPECT_FALSE(visible("ws.game.mcDone.btnSubmit"));
    EXPECT_EQ(onDiskNumber("total"), 50);
    EXPECT_EQ(onDiskNumber("level45"), -2);
    EXPECT_EQ(onDiskNumber("page"), 4);  // the page after level 45
    EXPECT_EQ(root->storedNumber("g81"), 50);

    // Relax off again: the store and the screen run again, the best column shows.
    player.press("ws.game.mcDone.btnExit");
    EXPECT_EQ(text("ws.tf_page"), "4/10");
    player.press("ws.btnRelax");
    player.frames(1);  // back through the store's frame
    EXPECT_EQ(screen->currentFrame(), LevelSeriesScreen::kLevels);
    EXPECT_EQ(onDiskNumber("relax"), 1);
    EXPECT_DOUBLE_EQ(player.read("ws.btnRelax.alpha").toNumber(), 1);
    EXPECT_EQ(button(1)->tf_best()->text(), "0");
}

TEST_F(Game81, BookingFollowsTheLevelStatesAndNeverBooksBelowZero) {
    enter();
    struct Row {
        double relax, bonus, totalAfter, stateAfter;
    };
    // One level booked in turn: first finish 37, again 20, again 40; then relax; then a negative bonus.
    const Row rows[] = {{1, 37, 87, 37}, {1, 20, 107, 37}, {1, 40, 147, 40}, {2, 90, 147, 40}, {1, -5, 147, 40}};
    for (const Row& r : rows) {
        screen->sopic_ws400->data()->set("relax", rt::Value(r.relax));
        screen->saveDone(7, r.bonus);
        EXPECT_EQ(onDiskNumber("total"), r.totalAfter) << r.bonus;
        EXPECT_EQ(onDiskNumber("level7"), r.stateAfter) << r.bonus;
    }
    // Relax first: 50 and -2; a later normal finish with 5 stores 5.
    screen->sopic_ws400->data()->set("relax", rt::Value(2));
    screen->saveDone(8, 30);
    EXPECT_EQ(onDiskNumber("level8"), -2);
    EXPECT_EQ(onDiskNumber("total"), 197);
    screen->saveDone(8, 30);
    EXPECT_EQ(onDiskNumber("total"), 197);
    screen->sopic_ws400->data()->set("relax", rt::Value(1));
    screen->saveDone(8, 5);
    EXPECT_EQ(onDiskNumber("level8"), 5);
    EXPECT_EQ(onDiskNumber("total"), 202);
    // A first finish whose hints took the bonus below 0 is booked as 0: a finished level, not "never finished".
    screen->saveDone(9, -1);
    EXPECT_EQ(onDiskNumber("level9"), 0);
    EXPECT_EQ(onDiskNumber("total"), 252);
}

TEST_F(Game81, AHintTakenLateLeavesTheLevelFinishedWithNoBonus) {
    enter();
    startLevel(2);
    auto& g = puzzle->grid();
    const std::size_t words = g.usedWords.size();
    ASSERT_GE(words, 2u);
    puzzle->limit = 10;
    player.press("ws.game.btnHint");
    EXPECT_EQ(text("ws.game.tf_limit"), "+-5");
    EXPECT_DOUBLE_EQ(puzzle->h()->scaleX(), 0.6);
    findAll();
    player.wait(600);
    ASSERT_TRUE(panel()->visible());
    EXPECT_EQ(onDiskNumber("level2"), 0);
    EXPECT_EQ(onDiskNumber("total"), 50);
    EXPECT_EQ(root->storedNumber("g81"), 50);
    // Back on the screen the level reads as finished with best 0 and can be started again.
    player.press("ws.game.mcDone.btnExit");
    EXPECT_EQ(button(2)->bc()->currentFrame(), 2);
    EXPECT_EQ(button(2)->tf_best()->text(), "0");
    startLevel(2);
    EXPECT_EQ(screen->level, 2);
}

TEST_F(Game81, TheLastLevelEndsTheSeriesAndLeadsBack) {
    enter({{"zm8eccbdvii", storeWith({{"page", "10"}, {"total", "1200"}})}});
    startLevel(15);
    EXPECT_EQ(screen->level, 150);
    EXPECT_EQ(text("ws.game.tf_name"), "MOVIE GENRES");
    findAll();
    player.wait(600);
    ASSERT_TRUE(panel()->visible());
    const double total = 1200 + 50 + puzzle->limit;
    EXPECT_EQ(text("ws.game.mcDone.tt"), "GAME COMPLETE");
    EXPECT_EQ(text("ws.game.mcDone.tf_score"), rt::numberToString(total));
    EXPECT_EQ(frameOf("ws.game.mcDone.btnNext"), LevelDonePanel::kNextLeaves);
    EXPECT_EQ(onDiskNumber("page"), 10);
    EXPECT_EQ(root->storedNumber("g81"), total);
    // The panel submits the series total once.
    player.press("ws.game.mcDone.btnSubmit");
    ASSERT_NE(root->leader, nullptr);
    EXPECT_EQ(rt::Value(root->leader).get("score").get("text").toString(), rt::numberToString(total));
    EXPECT_DOUBLE_EQ(player.read("ws.game.mcDone.btnSubmit.alpha").toNumber(), 0.2);
    root->closeLeaderboard(nullptr);
    player.press("ws.game.mcDone.btnNext");
    EXPECT_EQ(screen->currentFrame(), LevelSeriesScreen::kLevels);
    EXPECT_EQ(text("ws.tf_overall"), "OVERALL: " + rt::numberToString(total));
    // The stored total beats no stored best: the submit button stays hidden.
    EXPECT_FALSE(visible("ws.btnSubmit"));
}

TEST_F(Game81, TheBackgroundSwitchRedrawsEverythingDark) {
    enter({{"zm8eccbdvii", storeWith({{"page", "42"}})}});
    EXPECT_EQ(text("ws.tf_page"), "1/10");  // a page the store cannot mean opens the first
    player.press("ws.btnLight");
    player.frames(1);  // back through the store's frame
    EXPECT_EQ(screen->currentFrame(), LevelSeriesScreen::kLevels);
    EXPECT_EQ(onDiskNumber("bg"), 2);
    EXPECT_EQ(frameOf("ws.bc"), 2);
    EXPECT_EQ(screen->tf_overall()->textColor(), 0xFFFFFFu);
    startLevel(1);
    EXPECT_EQ(puzzle->tf_name()->textColor(), 0xFFFFFFu);
    EXPECT_EQ(puzzle->grid().arr_letters.front()->textColor(), 0xFFFFFFu);
    player.press("ws.game.btnExit");
    player.press("ws.btnLight");
    player.frames(1);
    EXPECT_EQ(onDiskNumber("bg"), 1);
    EXPECT_EQ(frameOf("ws.bc"), 1);
}

TEST_F(Game81, LeavingALevelBooksNothingAndStopsItsClocks) {
    enter();
    startLevel(3);
    player.frames(1);  // the rows are still coming up
    auto timer = puzzle->tm;
    const auto rows = puzzle->allwords;
    player.press("ws.game.btnExit");
    EXPECT_EQ(screen->currentFrame(), LevelSeriesScreen::kLevels);
    EXPECT_EQ(onDiskNumber("total"), 0);
    EXPECT_EQ(onDiskNumber("level3"), -1);
    EXPECT_FALSE(timer->running());
    for (const auto& row : rows) EXPECT_EQ(TweenEngine::getTweenCount(rt::Value(row)), 0);
    EXPECT_EQ(puzzle->grid().gameSprite, nullptr);
    player.press("ws.btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
}

}  // namespace
}  // namespace lark::test
