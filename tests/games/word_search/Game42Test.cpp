// Game 42, the daily word search, against a loopback stand-in of the puzzle list service: the reply's decoding
// and store keys, the list and its paging, the offline state (a failing, an undecodable and a hung reply),
// a puzzle solved to the result screen with its best and the running total, and leaving mid-puzzle.
#include <regex>

#include "games/word_search/DailyPuzzleGame.h"
#include "games/word_search/DailyPuzzleReply.h"
#include "runtime/value/Array.h"
#include "tests/games/word_search/WordSearchFixture.h"
#include "tests/online/OnlineFixture.h"

namespace lark::test {
namespace {

// ---- the reply, decoded ----

TEST(DailyPuzzleReplyDecoding, RecordsKeysAndFaults) {
    // Of the six records only three survive: record 2's id carries a letter, record 3 has no map
    // code and record 4's ten-digit id is refused, the same rules the id table below checks.
    auto reply = DailyPuzzleReply::decode(
        "cant=6&total=30"
        "&category0=Big+Cats%21&datum0=1.5.2024&mapcode0=cat,Dog&id0=1051"
        "&category1=An+exactly+twenty+ch&datum1=d1&mapcode1=OWL&id1=007"
        "&category2=Twenty-one+characters&datum2=d2&mapcode2=BEE&id2=12a"
        "&category3=Incomplete&datum3=d3&id3=5"
        "&category4=%3Cb%3E%26&datum4=d4&mapcode4=FOX&id4=1234567890"
        "&category5=Last&datum5=d5&mapcode5=ANT&id5=0");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->total, 30);
    ASSERT_EQ(reply->puzzles.size(), 3u);
    EXPECT_EQ(reply->puzzles[0].category, "Big Cats!");
    // The map code is upper-cased, so "cat,Dog" becomes "CAT,DOG".
    EXPECT_EQ(reply->puzzles[0].mapCode, "CAT,DOG");
    EXPECT_EQ(reply->puzzles[0].id, "1051");
    EXPECT_EQ(reply->puzzles[1].category, "An exactly twenty ch");
    EXPECT_EQ(reply->puzzles[1].id, "7");  // the same key as the number 7
    // Record 5 takes the third place, so the kept records stay in reply order with no gaps left by
    // the refused ones.
    EXPECT_EQ(reply->puzzles[2].id, "0");

    // Ids of up to nine digits are kept with leading zeros stripped ("0001" to "1", "000" to "0");
    // ten digits, a sign, an exponent, a path, a blank, a leading space or a decimal point are
    // refused.
    struct IdRow {
        const char* id;
        const char* key;  // "" when refused
    };
    for (IdRow r : {IdRow{"1051", "1051"}, {"0001", "1"}, {"000", "0"}, {"999999999", "999999999"},
                    {"1234567890", ""}, {"-3", ""}, {"1e3", ""}, {"../x", ""}, {"", ""}, {" 12", ""}, {"12.0", ""}}) {
        auto key = DailyPuzzleReply::normaliseId(r.id);
        EXPECT_EQ(key.value_or(""), r.key) << r.id;
    }
    // A 21-character category keeps its first 20 characters and gains "..", while the 20-character
    // one above is kept whole.
    EXPECT_EQ(DailyPuzzleReply::shortCategory("Twenty-one characters"), "Twenty-one character..");
    EXPECT_EQ(DailyPuzzleReply::escapeHtml("<b>Tom & Jerry</b>"), "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;");

    // A huge count reads only the records there are; no count or 0 reads none; a body that is not pairs fails.
    auto huge = DailyPuzzleReply::decode("cant=1000000000000&category0=A&datum0=B&mapcode0=C&id0=1");
    // The count claims a trillion records but decoding stops at the one record present.
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->puzzles.size(), 1u);
    // The result is dereferenced directly: a body of valid pairs without "cant" still decodes,
    // with an empty list.
    EXPECT_EQ(DailyPuzzleReply::decode("total=5")->puzzles.size(), 0u);
    EXPECT_FALSE(DailyPuzzleReply::decode("<html>Service unavailable</html>"));
    // A piece without "=" makes the whole body fail, not just that piece.
    EXPECT_FALSE(DailyPuzzleReply::decode("cant=1&oops"));
}

// Pages hold eight puzzles: the page number is offset / 8 + 1 and the page count is floor(total /
// 8) + 1, so offset 16 of 30 reads 16/8+1 = 3 of 3+1 = 4, and an empty total still shows "1/1".
TEST(DailyPuzzleReplyDecoding, QueriesAndPageCounts) {
    EXPECT_EQ(DailyPuzzleGame::pageQuery(8, false), "?s=8");
    // The first page of a visit adds a "rand" parameter with a number, optionally fractional.
    EXPECT_TRUE(std::regex_match(DailyPuzzleGame::pageQuery(0, true), std::regex(R"(\?s=0&rand0(\.\d+)?)")));
    struct Row {
        double page, total;
        const char* text;
    };
    for (Row r : {Row{16, 30, "3/4"}, {0, 16, "1/3"}, {0, 0, "1/1"}, {64, 100, "9/13"}})
        EXPECT_EQ(DailyPuzzleGame::pagesText(r.page, r.total), r.text);
}

// ---- the game against the loopback service ----

std::string record(int i, const std::string& category, const std::string& id, const std::string& map) {
    // The date is built from the unpadded index, so record 0 is dated "2024-05-0", the text the
    // list rows are expected to show.
    const std::string n = std::to_string(i);
    return "&category" + n + "=" + category + "&datum" + n + "=2024-05-" + n + "&mapcode" + n + "=" + map + "&id" + n +
           "=" + id;
}

// A page of eight puzzles of 30, ids 1000 + offset + i.
std::string page(int offset) {
    std::string body = "cant=8&total=30";
    for (int i = 0; i < 8; ++i) {
        // Row 2's category holds escaped markup and row 3's is one character over the 20-character
        // cut.
        const std::string category = i == 2 ? "Tom+%26+%3Cfriends%3E" : i == 3 ? "Twenty-one+characters" : "Animals";
        body += record(i, category, std::to_string(1000 + offset + i), "cat,Dog,owl,FOX,bee");
    }
    return body;
}

class Game42 : public OnlineFixture {
protected:
    // The page sent follows the "s" offset in each request, so ids run from 1000 + offset.
    void serveList() {
        serve().on("/loadLarkspoon.php", [](const LarkServer::Request& r) {
            LarkServer::Reply reply;
            reply.body = page(std::atoi(r.param("s").c_str()));
            return reply;
        });
    }
    // The given stores are in place before the menu boots, so a game can start with saved bests.
    void enter(const std::map<std::string, std::string>& stores = {}) {
        bootToMenu(stores);
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        root->playFromSaved(rt::Value(42));
        player.frames(1);
        game = root->child<DailyPuzzleGame>("game");
        ASSERT_NE(game, nullptr);
    }
    bool listed() {
        // True as soon as a full page of eight rows is built or the game has gone offline.
        return frameUntil([&] { return game->entries.size() == 8 || game->offline; });
    }
    rt::MovieClipPtr row(std::size_t i) { return game->entries.at(i); }
    std::string rowText(std::size_t i, const std::string& field) {
        auto f = row(i)->child<rt::TextField>(field);
        return f ? f->text() : "";
    }
    void pressRow(std::size_t i) {
        // A point 150 by 20 into the row, turned from the row's parent space into stage space, is
        // pressed.
        auto centre = row(i)->parent()->localToGlobal(rt::Point(row(i)->x() + 150, row(i)->y() + 20));
        player.pressAt(centre.x, centre.y);
    }
    rt::Value stored(const std::string& key) { return root->stored(key); }
    std::shared_ptr<DailyPuzzleGame> game;
};

TEST_F(Game42, ListsAPageMarksSolvedPuzzlesAndPages) {
    serveList();
    // Ids 1001 and 1002 are rows 1 and 2 of the first page: one with a best of 640, one with a
    // stored 0.
    enter({{"wordsearch", R"({"page":0,"level1001":640,"level1002":0})"}});
    EXPECT_FALSE(visible("game.btnNext"));
    // Before the reply arrives, the next button is hidden and the previous one is transparent.
    EXPECT_EQ(player.read("game.btnPrev.alpha").toNumber(), 0);
    ASSERT_TRUE(listed());
    auto first = requestsTo("/loadLarkspoon.php").at(0);
    EXPECT_TRUE(std::regex_match(first.target, std::regex(R"(/loadLarkspoon\.php\?s=0&rand0(\.\d+)?)"))) << first.target;

    EXPECT_EQ(rowText(0, "tf_category"), "ANIMALS");
    EXPECT_EQ(rowText(0, "tf_date"), "2024-05-0");
    EXPECT_EQ(rowText(1, "tf_date"), "2024-05-1 | YOUR BEST: 640 POINTS");
    EXPECT_EQ(row(1)->child<rt::MovieClip>("done")->currentFrame(), 2);
    EXPECT_EQ(row(2)->child<rt::MovieClip>("done")->currentFrame(), 1) << "a best of 0 reads as unplayed";
    EXPECT_EQ(rowText(2, "tf_category"), "TOM & <FRIENDS>") << "shown as text, never as markup";
    EXPECT_EQ(rowText(3, "tf_category"), "TWENTY-ONE CHARACTER..");
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(row(i)->child<rt::MovieClip>("bcc")->currentFrame(), static_cast<int>(i % 5) + 1);
    EXPECT_DOUBLE_EQ(row(1)->y(), DailyPuzzleGame::kRowStep);
    EXPECT_EQ(row(0)->get("mapCode").toString(), "CAT,DOG,OWL,FOX,BEE");
    EXPECT_EQ(text("game.tf_pages"), "1/4");
    EXPECT_TRUE(visible("game.btnNext"));
    EXPECT_FALSE(visible("game.btnPrev"));
    // Each listed puzzle is copied once; the offline markers are never created.
    auto copy = store("wordsearch").get("c1003").asArray();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->at(2).toString(), "CAT,DOG,OWL,FOX,BEE");
    EXPECT_TRUE(store("wordsearch").get("lowestoffline").isUndefined());
    EXPECT_TRUE(store("wordsearch").get("highestoffline").isUndefined());

    player.press("game.btnNext");
    // Input is held while the next page is requested and opens again when it has been listed.
    EXPECT_FALSE(game->allow);
    ASSERT_TRUE(frameUntil([&] { return game->allow; }));
    // Paging asks for the offset alone, with no "rand" part.
    EXPECT_EQ(requestsTo("/loadLarkspoon.php").back().target, "/loadLarkspoon.php?s=8");
    EXPECT_EQ(text("game.tf_pages"), "2/4");
    EXPECT_EQ(rowText(0, "tf_date"), "2024-05-0");
    EXPECT_EQ(store("wordsearch").get("page").toNumber(), 8);
    EXPECT_TRUE(visible("game.btnPrev"));

    // The forward buttons are judged against the total of the last reply.
    struct Row {
        double total, page;
        const char* button;
        bool next, next5;
    };
    for (Row r : {Row{100, 88, "btnNext", false, false}, {100, 40, "btnNext", true, false},
                  {100, 8, "btnNext", true, true}, {100, 0, "btnNext5", true, false},
                  {30, 64, "btnPrev1", true, false}}) {
        // Each row sets total and page by hand, then feeds setPage a mouse-up aimed at the named
        // button, as a press would.
        ASSERT_TRUE(frameUntil([&] { return game->allow; }));
        game->total = r.total;
        game->page = r.page;
        rt::MouseEvent e(rt::MouseEvent::MOUSE_UP);
        e.target = game->button(r.button);
        game->setPage(&e);
        EXPECT_EQ(game->button("btnNext")->mouseEnabled(), r.next) << r.page;
        EXPECT_EQ(game->button("btnNext5")->mouseEnabled(), r.next5) << r.page;
        // The previous button is enabled exactly when the resulting page is above 0.
        EXPECT_EQ(game->button("btnPrev")->mouseEnabled(), game->page > 0);
    }
    // The last row's btnPrev1 brings page 64 back to 0.
    EXPECT_EQ(game->page, 0);
}

TEST_F(Game42, AFailingReplyShowsTheOfflinePanelAndARetryStartsAVisit) {
    // A 500 status with an empty body counts as a failing reply.
    serve().reply("/loadLarkspoon.php", "", 500);
    enter();
    ASSERT_TRUE(listed());
    EXPECT_TRUE(game->offline);
    EXPECT_TRUE(visible("game.mcOffline"));
    EXPECT_FALSE(visible("game.btnNext"));
    EXPECT_FALSE(visible("game.btnPrev1"));
    EXPECT_TRUE(visible("game.btnDown"));
    EXPECT_EQ(text("game.tf_pages"), "");
    EXPECT_TRUE(game->entries.empty());
    const double y = game->holder()->y();
    player.press("game.btnDown");
    player.press("game.btnUp");
    // With no rows, the scroll buttons leave the holder where it was.
    EXPECT_EQ(game->holder()->y(), y);

    // From here the service answers with page 0, and a press on the offline panel retries.
    server->reply("/loadLarkspoon.php", page(0));
    player.pressAt(200, 340);  // the panel
    ASSERT_TRUE(frameUntil([&] { return game->entries.size() == 8; }));
    EXPECT_FALSE(game->offline);
    EXPECT_EQ(requestsTo("/loadLarkspoon.php").size(), 2u);
    // The retry counts as a new visit, so its request carries "rand" again.
    EXPECT_NE(requestsTo("/loadLarkspoon.php").back().target.find("&rand"), std::string::npos);
}

TEST_F(Game42, AReplyThatIsNotPairsOrNeverComesIsAFailure) {
    serve().reply("/loadLarkspoon.php", "<html>Service unavailable</html>");
    enter();
    ASSERT_TRUE(listed());
    EXPECT_TRUE(game->offline);
    // The fixture is torn down by hand so a second visit against a new service runs in the same
    // test.
    TearDown();

    // The 400 ms total timeout is set both before and after serve(), so it stands for the hung
    // visit.
    rt::NetSettings::instance().totalTimeoutMs = 400;
    LarkServer::Reply hung;
    hung.hang = true;
    serve().reply("/loadLarkspoon.php", hung);
    rt::NetSettings::instance().totalTimeoutMs = 400;
    enter();
    // A hung reply is not a failure at once; offline follows only when the timeout expires.
    EXPECT_FALSE(game->offline);
    ASSERT_TRUE(frameUntil([&] { return game->offline; }, std::chrono::seconds(5)));
    EXPECT_TRUE(visible("game.mcOffline"));
}

TEST_F(Game42, ASolvedPuzzleBooksItsBonusTheBestAndTheRunningTotal) {
    serveList();
    enter();
    // A stored best of 500 for the game, so a booking of 900 makes it 1400.
    root->sopic->data()->set("g42", rt::Value(500));
    ASSERT_TRUE(listed());
    const double total = root->storedNumber("total");
    pressRow(0);
    ASSERT_EQ(game->currentFrame(), DailyPuzzleGame::kPuzzle);
    // Row 0 of page 0 is id 1000, whose map code lists five words.
    EXPECT_EQ(game->level, 1000);
    EXPECT_EQ(game->grid().usedWords.size(), 5u);
    // Without a stored background the last picture shows; the button wraps to the first and stores it.
    EXPECT_EQ(game->bc()->currentFrame(), 14);
    player.press("game.btnBc");
    EXPECT_EQ(game->bc()->currentFrame(), 1);
    EXPECT_EQ(onDisk("wordsearch").get("chosenBc").toNumber(), 1);
    player.wait(50000);  // 100 ticks of the bonus
    // After 50 seconds the bonus reads 900; the second run waits 60 seconds and books 880, 20 less
    // for ten more seconds.
    EXPECT_EQ(text("game.tf_limit"), "+900");
    // While the first letter of a word is dragged to its last, the marker stands by its label.
    const std::string word = game->grid().usedWords.front();
    auto span = findInGrid(game->grid(), word);
    ASSERT_TRUE(span);
    player.drag({cellPath("game", span->x0, span->y0), cellPath("game", span->x1, span->y1)});
    auto label = game->grid().labelsFor(word).at(0);
    // The marker stands 47 pixels right of the word's first label while the drag is held.
    EXPECT_EQ(game->h()->x(), label->x() + 47);
    player.release(cellPath("game", span->x1, span->y1));
    EXPECT_EQ(game->holder()->numChildren(), 1) << "a strike mark";
    // A copy of the word list is walked, so finding words cannot change the sequence being looped
    // over.
    for (const auto& w : std::vector<std::string>(game->grid().usedWords)) ASSERT_TRUE(dragWord(player, "game", game->grid(), w));
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(store("wordsearch").get("level1000").toNumber(), 900);
    // The game's stored number adds the bonus to the earlier 500: 500 + 900 = 1400.
    EXPECT_EQ(stored("g42").toNumber(), 1400);
    EXPECT_EQ(root->storedNumber("total"), total + 1400);
    EXPECT_FALSE(game->tm->running());

    // Again, slower: the puzzle's best stays, the running total grows.
    root->playFromSaved(rt::Value(42));
    player.frames(1);
    game = root->child<DailyPuzzleGame>("game");
    ASSERT_TRUE(listed());
    pressRow(0);
    player.wait(60000);
    for (const auto& w : std::vector<std::string>(game->grid().usedWords)) ASSERT_TRUE(dragWord(player, "game", game->grid(), w));
    ASSERT_EQ(root->currentLabel(), "over");
    // 880 is below the puzzle's best of 900, so level1000 keeps 900 while g42 still grows by 880.
    EXPECT_EQ(store("wordsearch").get("level1000").toNumber(), 900);
    EXPECT_EQ(stored("g42").toNumber(), 1400 + 880);
}

TEST_F(Game42, LeavingMidPuzzleReturnsToTheListAndBooksNothing) {
    serveList();
    enter();
    ASSERT_TRUE(listed());
    pressRow(1);
    ASSERT_EQ(game->currentFrame(), DailyPuzzleGame::kPuzzle);
    ASSERT_TRUE(dragWord(player, "game", game->grid(), game->grid().usedWords.front()));
    // The clock handle is kept so it can be checked after the exit.
    auto clock = game->tm;
    player.press("game.btnExit");
    EXPECT_EQ(game->currentFrame(), DailyPuzzleGame::kList);
    EXPECT_FALSE(clock->running());
    // Row 1 is id 1001; leaving mid-puzzle stores no best for it.
    EXPECT_TRUE(store("wordsearch").get("level1001").isUndefined());
    EXPECT_EQ(root->score, 0);
    ASSERT_TRUE(listed());
    // Returning to the list is a new visit, so a second page request is sent.
    EXPECT_EQ(requestsTo("/loadLarkspoon.php").size(), 2u) << "a new visit asks again";

    // The store's bookings: the best never falls, 0 reads as unplayed.
    game->saveGame(1051, 700);
    // A lower result does not replace the best of 700.
    game->saveGame(1051, 640);
    EXPECT_EQ(game->checkMap("1051"), 700);
    game->saveGame(1052, 0);
    EXPECT_EQ(store("wordsearch").get("level1052").toNumber(), 0);
    // A stored 0 is kept in the store but checkMap reports it as -1, unplayed.
    EXPECT_EQ(game->checkMap("1052"), -1);

    // Leaving for the menu stops the loader and the game.
    player.press("game.btnMenu");
    EXPECT_EQ(root->currentLabel(), "menu");
    // Leaving for the menu drops the pending loader.
    EXPECT_EQ(game->myLoaderRes, nullptr);
}

}  // namespace
}  // namespace lark::test
