// The latest-scores panel against the loopback service: its two requests, the rows and tiles a reply
// builds, hostile replies (huge counts, game numbers without a game, five featured records, error pages),
// taps that start a game, and replies that arrive for a closed or reopened panel.
#include <algorithm>
#include <atomic>
#include <regex>
#include <string>
#include <vector>

#include "online/NewsPanel.h"
#include "runtime/display/TextField.h"
#include "tests/online/OnlineFixture.h"

namespace lark::test {
namespace {

using rt::Value;

// Both request kinds go to this one path and differ only in their typ parameter.
const std::string kPath = "/settings/larkspoon/loadLatest_new.php";

class NewsPanel : public OnlineFixture {
protected:
    // Replies per request kind: typ=1 the latest scores, typ=2 the featured games.
    void replies(LarkServer::Reply latest, LarkServer::Reply featured) {
        server->on(kPath, [latest, featured](const LarkServer::Request& r) {
            // The "?" after the typ value is percent-encoded, so a latest-scores target contains
            // "typ=1%3F". Every other request gets the featured reply.
            return r.target.find("typ=1%3F") != std::string::npos ? latest : featured;
        });
    }
    void open() {
        // The count is taken before the press because the request log builds up across openings;
        // each opening must add exactly two requests, one per kind.
        const std::size_t before = requestsTo(kPath).size();
        player.press("btnStats");
        ASSERT_EQ(frameOf("news"), lark::NewsPanel::kOpen);
        if (server) {
            ASSERT_TRUE(settle(kPath, before + 2));
        }
    }
    void close() { player.press("news.btnClose"); }
    std::shared_ptr<rt::DisplayObjectContainer> holder() {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(player.find("news.holder"));
    }
    std::shared_ptr<rt::MovieClip> row(int i) {
        return std::dynamic_pointer_cast<rt::MovieClip>(holder()->getChildAt(i));
    }
    std::string rowText(int i, const std::string& field) { return row(i)->child<rt::TextField>(field)->text(); }
    // The game numbers of the rows, top to bottom.
    std::vector<int> rowGames() {
        std::vector<int> games;
        auto h = holder();
        // Each row's game number is read from its `num` value. With no holder, the list is empty.
        for (int i = 0; h && i < h->numChildren(); ++i) games.push_back(row(i)->get("num").toInt());
        return games;
    }
};

TEST_F(NewsPanel, OpeningListsTheLatestScoresAndTheFeaturedGames) {
    serve();
    replies({200, "cant=3&nick0=abc&score0=500&datum0=today&gameMode0=12&nick1=Zoe&score1=70&datum1=x&gameMode1=88"
                  "&nick2=li&score2=3&datum2=x&gameMode2=117"},
            {200, "cant=4&gameMode0=12&gameMode1=50&gameMode2=109&gameMode3=123"});
    bootToMenu();
    open();
    // Opening the panel writes the news value to disk at once.
    EXPECT_EQ(rt::toJson(onDisk("larkspoonpro").get("news")), "1");
    const auto sent = requestsTo(kPath);
    ASSERT_EQ(sent.size(), 2u);
    // Each target must be the typ followed by an encoded "?c=" and a number. The number is also
    // checked to lie in the range 0 to 100.
    const std::regex form(R"(^/settings/larkspoon/loadLatest_new\.php\?typ=([12])%3Fc=([0-9.e-]+)$)");
    std::vector<std::string> kinds;
    for (const auto& r : sent) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(r.target, m, form)) << r.target;
        kinds.push_back(m[1]);
        const double c = std::stod(m[2]);
        EXPECT_GE(c, 0);
        EXPECT_LT(c, 100);
    }
    // Both go out at once; they may arrive in either order.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::string>{"1", "2"}));

    ASSERT_EQ(rowGames(), (std::vector<int>{12, 88, 117}));
    EXPECT_FALSE(visible("news.mcLoading"));
    // Rows stand 65 apart, starting at 0.
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(row(i)->y(), 65.0 * i);
    EXPECT_EQ(row(0)->child<rt::MovieClip>("bc")->currentLabel(), "g12");
    EXPECT_EQ(rowText(0, "tf"), "SPELLING CHECK");
    // The nick is shown in upper case inside the sentence, and the score is shown as received.
    EXPECT_EQ(rowText(0, "tfd"), "ABC SCORED 500 POINTS!");
    EXPECT_EQ(rowText(1, "tf"), "TRUE OR FALSE");
    EXPECT_EQ(rowText(2, "tf"), "WORD SEARCH");
    const char* tiles[] = {"g12", "g50", "g109", "g123"};
    for (int t = 0; t < 4; ++t) {
        const std::string tile = "news.b" + std::to_string(t + 1);
        EXPECT_EQ(label(tile), tiles[t]);
        // A tile's `num` holds the same game its label names, so b2 carries 50.
        EXPECT_EQ("g" + player.read(tile + ".num").toString(), tiles[t]);
    }

    // A tap on a row starts its game at once; so does a tile.
    player.press("news.b2");
    EXPECT_EQ(root->currentLabel(), "g50");
    root->gotoAndStop(Value("menu"));
    open();
    // Opening again builds fresh rows. The press lands 20 px inside row 0, converted to stage
    // coordinates.
    auto first = row(0);
    player.pressAt(first->localToGlobal(rt::Point(20, 20)).x, first->localToGlobal(rt::Point(20, 20)).y);
    EXPECT_EQ(root->currentLabel(), "g12");
}

TEST_F(NewsPanel, HostileRepliesBuildOnlyPlayableRowsAndAtMostFourTiles) {
    serve();
    bootToMenu();
    const std::string html = "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head>"
                             "<body><h1>Bad Gateway</h1>cant=3&gameMode0=12</body></html>";
    struct Case {
        const char* what;
        LarkServer::Reply latest, featured;
        std::vector<int> rows;
        // An empty string means a tile that is visible on frame 1 with nothing to tap, whether
        // still waiting or failed.
        std::vector<std::string> tiles;  // label of b1..b4; "hidden" for a hidden tile
        bool listFailed = false;
        bool tilesFailed = false;
    } cases[] = {
        {"huge count",
         {200, "cant=999999999&nick0=a&score0=1&gameMode0=12&nick1=b&score1=2&gameMode1=13"},
         {200, "cant=1e12&gameMode0=14"},
         {12, 13},
         {"g14", "", "", ""}},
        {"game numbers without a game",
         {200, "cant=9&nick0=a&score0=1&gameMode0=100&nick1=a&score1=1&gameMode1=124&nick2=a&score2=1"
               "&gameMode2=12abc&nick3=a&score3=1&gameMode3=-5&nick4=a&score4=1&gameMode4="
               "&nick5=a&score5=1&gameMode5=0&nick6=a&score6=1&gameMode6=g12&nick7=a&score7=1&gameMode7=1e1"
               "&nick8=a&score8=1&gameMode8=13"},
         {200, "cant=4&gameMode0=100&gameMode1=15&gameMode2=999&gameMode3=javascript:x"},
         {13},
         {"hidden", "g15", "hidden", "hidden"}},
        {"scores that are not numbers",
         {200, "cant=3&nick0=a&score0=<b>1</b>&gameMode0=12&nick1=b&gameMode1=12&nick2=c&score2=-40&gameMode2=14"},
         {200, "cant=0"},
         {14},
         {"", "", "", ""}},
        {"five featured games",
         {200, "cant=0"},
         {200, "cant=5&gameMode0=21&gameMode1=22&gameMode2=23&gameMode3=24&gameMode4=25"},
         {},
         {"g21", "g22", "g23", "g24"}},
        {"error pages with success status", {200, html, "text/html"}, {200, html, "text/html"}, {}, {"", "", "", ""}},
        {"server errors", {500, html, "text/html"}, {503, "busy"}, {}, {"", "", "", ""}, true, true},
    };
    for (Case& c : cases) {
        replies(c.latest, c.featured);
        open();
        EXPECT_EQ(rowGames(), c.rows) << c.what;
        for (int i = 0; i < static_cast<int>(c.rows.size()); ++i) EXPECT_DOUBLE_EQ(row(i)->y(), 65.0 * i) << c.what;
        EXPECT_EQ(visible("news.mcLoading"), c.listFailed) << c.what;
        EXPECT_EQ(label("news.mcLoading") == "failed", c.listFailed) << c.what;
        for (int t = 0; t < 4; ++t) {
            const std::string tile = "news.b" + std::to_string(t + 1);
            const std::string& want = c.tiles[static_cast<std::size_t>(t)];
            if (want == "hidden") {
                EXPECT_FALSE(visible(tile)) << c.what << " " << tile;
                continue;
            }
            EXPECT_TRUE(visible(tile)) << c.what << " " << tile;
            if (want.empty()) {
                // Waiting or failed, with nothing to tap.
                EXPECT_EQ(frameOf(tile), 1) << c.what << " " << tile;
                EXPECT_EQ(label(tile + ".mcLoading") == "failed", c.tilesFailed) << c.what << " " << tile;
                // Pressing an empty tile must leave the menu where it is.
                player.press(tile);
                EXPECT_EQ(root->currentLabel(), "menu");
            } else {
                EXPECT_EQ(label(tile), want) << c.what << " " << tile;
            }
        }
        // The panel is closed so the next case's open() opens it again from the start.
        close();
    }
}

TEST_F(NewsPanel, RepliesForAClosedOrReopenedPanelChangeNothing) {
    serve();
    std::atomic<int> served{0};
    server->on(kPath, [&served](const LarkServer::Request& r) {
        // Only the first opening is slow.
        const bool first = ++served <= 2;
        LarkServer::Reply reply;
        reply.delayMs = first ? 300 : 0;
        reply.body = r.target.find("typ=1%3F") != std::string::npos
                         ? (first ? "cant=1&nick0=old&score0=1&gameMode0=12" : "cant=1&nick0=new&score0=2&gameMode0=13")
                         : (first ? "cant=1&gameMode0=12" : "cant=1&gameMode0=13");
        return reply;
    });
    bootToMenu();
    player.press("btnStats");
    ASSERT_TRUE(frameUntil([&] { return requestsTo(kPath).size() >= 2; }));
    close();
    player.press("btnStats");
    // 600 ms is longer than the 300 ms delay, so the replies to the closed first opening have
    // arrived, and yet only game 13 is shown.
    ASSERT_TRUE(settle(kPath, 4, std::chrono::milliseconds(600)));
    EXPECT_EQ(rowGames(), std::vector<int>{13});
    EXPECT_EQ(label("news.b1"), "g13");

    // Closed before the reply: nothing is built, and the panel stays closed.
    served = 0;
    close();
    player.press("btnStats");
    ASSERT_TRUE(frameUntil([&] { return requestsTo(kPath).size() >= 6; }));
    close();
    ASSERT_TRUE(settle(kPath, 6, std::chrono::milliseconds(500)));
    EXPECT_EQ(frameOf("news"), lark::NewsPanel::kClosed);
    EXPECT_EQ(player.find("news.holder"), nullptr);
    EXPECT_EQ(root->currentLabel(), "menu");

    // A panel of an earlier visit of the menu: its late reply reaches neither it nor the new one.
    served = 0;
    player.press("btnStats");
    auto earlier = player.find("news");
    ASSERT_TRUE(frameUntil([&] { return requestsTo(kPath).size() >= 8; }));
    root->gotoAndStop(Value("howto"));
    root->gotoAndStop(Value("menu"));
    ASSERT_NE(player.find("news"), earlier);
    ASSERT_TRUE(settle(kPath, 8, std::chrono::milliseconds(500)));
    EXPECT_EQ(frameOf("news"), lark::NewsPanel::kClosed);
    auto earlierHolder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(earlier)->getChildByName("holder"));
    EXPECT_TRUE(!earlierHolder || earlierHolder->numChildren() == 0);
}

}  // namespace
}  // namespace lark::test
