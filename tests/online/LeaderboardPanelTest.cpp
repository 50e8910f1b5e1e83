// The leaderboard's results page against the loopback service: the three lists and their requests, the
// ranks and rows, hostile or failed replies, two panels opened one after the other, and the offline
// program.
#include <string>
#include <vector>

#include "online/NewsPanel.h"
#include "online/leaderboard.h"
#include "tests/online/OnlineFixture.h"

namespace lark::test {
namespace {

using rt::Value;

// A list reply of `records` records named after `tag`, announcing `cant`.
std::string listReply(const std::string& tag, int records, const std::string& cant) {
    // The announced count is passed apart from the number of records so a reply can claim more or
    // fewer than it holds. Each score is "0" followed by 100 - i, so listReply("ann", 2, "2")
    // gives "cant=2&nick0=ann0&score0=0100&nick1=ann1&score1=099", which lets the tests see that
    // scores are shown as received, leading zero and all.
    std::string body = "cant=" + cant;
    for (int i = 0; i < records; ++i)
        body += "&nick" + std::to_string(i) + "=" + tag + std::to_string(i) + "&score" + std::to_string(i) + "=0" +
                std::to_string(100 - i);
    return body;
}

class LeaderboardPanel : public OnlineFixture {
protected:
    // What a leaderboard button carrying `game` does when pressed.
    void openResults(double game) {
        // A fresh clip carrying only `num` is handed to the root's showRes, so any game number can
        // be opened without a matching button on the stage.
        auto button = rt::make<rt::MovieClip>();
        button->set("num", Value(game));
        root->call("showRes", {Value(button)});
    }
    int rows() { return player.read("leader.entries.length").toInt(); }
    std::string row(int i, const std::string& field) {
        return text("leader.entries." + std::to_string(i) + "." + field);
    }
    // True once the indicator is either hidden or resting on its "failed" label, so one wait
    // serves both a loaded list and a failed one.
    bool loadingSettled() { return !visible("leader.mcLoading") || label("leader.mcLoading") == "failed"; }
    std::vector<LarkServer::Request> lists() const { return requestsTo("/loadAir.php"); }
    // The service's request log is never cleared within a test, so `n` is a running total of every
    // list request sent so far, not a count for the latest panel.
    bool listsReach(std::size_t n) {
        return frameUntil([&] { return lists().size() >= n; });
    }
    // Counts every root child whose class is "leaderboard", which shows whether a replaced panel
    // was really taken off the stage.
    int panelsOnStage() const {
        int n = 0;
        for (const auto& c : root->children()) n += c->className() == "leaderboard";
        return n;
    }
};

TEST_F(LeaderboardPanel, ListsAllTimeTodayAndYesterdayWithRanks) {
    auto& service = serve();
    // The datum parameter picks the reply: "1" gives three today rows, "2" gives two yesterday
    // rows, and a missing datum gives the eleven-row all-time list.
    service.on("/loadAir.php", [](const LarkServer::Request& r) {
        LarkServer::Reply reply;
        const std::string datum = r.param("datum");
        reply.body = datum == "1" ? listReply("today", 3, "3")
                     : datum == "2" ? listReply("yesterday", 2, "2")
                                    : listReply("ann", 11, "11");
        return reply;
    });
    bootToMenu();
    player.press("modes.btnNext");
    player.press("modes.btnRes12");
    ASSERT_EQ(root->gameMode, 12);
    ASSERT_TRUE(frameUntil([&] { return rows() == 11; }));
    // The first list the panel asks for is the all-time one, which carries no datum parameter.
    EXPECT_EQ(lists().at(0).target, "/loadAir.php?gameid=230&mod=12");
    EXPECT_FALSE(visible("leader.mcLoading"));
    const std::vector<std::string> ranks = {"01.", "02.", "03.", "04.", "05.", "06.",
                                            "07.", "08.", "09.", "10.", "11."};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(row(i, "tf_id"), ranks[static_cast<std::size_t>(i)]);
    EXPECT_EQ(row(0, "tf_nick"), "ANN0");   // shown in upper case
    EXPECT_EQ(row(0, "tf_score"), "0100");  // shown as received
    // Rows follow one another one row height apart, so row 10 stands at 10 steps from the top.
    const double step = player.read("leader.entries.0.height").toNumber();
    EXPECT_GT(step, 40);
    EXPECT_DOUBLE_EQ(player.read("leader.entries.10.y").toNumber(), 10 * step);

    // btn3 comes twice on purpose: pressing the tab that is already chosen must still send a fresh
    // request and rebuild the rows. `sent` starts at 1 because the all-time request went out when
    // the panel opened.
    struct Tab {
        const char* button;
        const char* target;
        int rows;
        const char* firstNick;
    } tabs[] = {{"btn2", "/loadAir.php?gameid=230&mod=12&datum=1", 3, "TODAY0"},
                {"btn3", "/loadAir.php?gameid=230&mod=12&datum=2", 2, "YESTERDAY0"},
                {"btn3", "/loadAir.php?gameid=230&mod=12&datum=2", 2, "YESTERDAY0"},
                {"btn1", "/loadAir.php?gameid=230&mod=12", 11, "ANN0"}};
    std::size_t sent = 1;
    for (const Tab& t : tabs) {
        player.press(std::string("leader.") + t.button);
        // The old rows go at once and the indicator runs until the reply.
        EXPECT_EQ(rows(), 0) << t.button;
        EXPECT_TRUE(visible("leader.mcLoading"));
        // A frame of 2 or more means the indicator has moved past its first frame, which the test
        // takes as the indicator running.
        EXPECT_GE(frameOf("leader.mcLoading"), 2);
        for (const char* tab : {"btn1", "btn2", "btn3"})
            EXPECT_EQ(frameOf(std::string("leader.") + tab),
                      std::string(tab) == t.button ? leaderboard::kTabChosen : leaderboard::kTabOther)
                << t.button;
        ASSERT_TRUE(frameUntil([&] { return rows() == t.rows && !visible("leader.mcLoading"); })) << t.button;
        ASSERT_EQ(lists().size(), ++sent);
        EXPECT_EQ(lists().back().target, t.target);
        EXPECT_EQ(row(0, "tf_id"), "01.");
        EXPECT_EQ(row(0, "tf_nick"), t.firstNick);
        // Each new list starts again at the top, whatever the list before it showed.
        EXPECT_DOUBLE_EQ(player.read("leader.entries.0.y").toNumber(), 0);
    }
}

TEST_F(LeaderboardPanel, WithScoringOnTheTotalsOpenOnTodaysList) {
    auto& service = serve();
    service.on("/loadAir.php", [](const LarkServer::Request& r) {
        LarkServer::Reply reply;
        if (r.param("datum") == "1") {
            reply.body = listReply("today", 2, "2");
        } else {
            reply.body = listReply("alltime", 5, "5");
            // This delay makes the all-time reply arrive after today's if both requests go out, so
            // showing the all-time rows would mean a stale reply won.
            reply.delayMs = 200;  // the all-time reply would come last
        }
        return reply;
    });
    bootToMenu();
    root->sopic->data()->set("scoring", Value(1));
    for (double game : {100.0, 200.0}) {
        openResults(game);
        // numberToString(100.0) must give "100" for the expected target to match the one the panel
        // sends.
        const std::string mod = "/loadAir.php?gameid=230&mod=" + rt::numberToString(game);
        // The today request replaces the all-time one on the panel's loader, which may abandon it before
        // it goes out; whatever arrives, today's comes last and only its rows are shown.
        ASSERT_TRUE(frameUntil([&] { return !lists().empty() && lists().back().target == mod + "&datum=1"; }));
        // rfind(mod, 0) == 0 is a prefix test: any request for this game other than today's may
        // only be the plain all-time one.
        for (const auto& r : lists()) {
            if (r.target.rfind(mod, 0) == 0 && r.target != mod + "&datum=1") {
                EXPECT_EQ(r.target, mod);
            }
        }
        // 400 ms is longer than the all-time reply's 200 ms delay, so a late all-time reply has
        // had time to land before the rows are checked.
        frameUntil([] { return false; }, std::chrono::milliseconds(400));
        EXPECT_EQ(frameOf("leader.btn2"), leaderboard::kTabChosen);
        EXPECT_EQ(frameOf("leader.btn1"), leaderboard::kTabOther);
        ASSERT_EQ(rows(), 2) << game;
        EXPECT_EQ(row(1, "tf_nick"), "TODAY1");
    }
}

TEST_F(LeaderboardPanel, HostileOrFailedListRepliesBuildOnlyWhatIsThere) {
    auto& service = serve();
    bootToMenu();
    struct Case {
        const char* what;
        LarkServer::Reply reply;
        int rows;
        bool failed;
    } cases[] = {
        {"huge count", {200, listReply("a", 3, "100000000")}, 3, false},
        {"count beyond the records", {200, listReply("a", 1, "2")}, 1, false},
        {"an empty list", {200, "cant=0"}, 0, false},
        // A reply that is no list fails as a failed request does: the player is told, not shown an empty list.
        {"count of words", {200, listReply("a", 2, "many")}, 0, true},
        {"negative count", {200, listReply("a", 2, "-3")}, 0, true},
        {"fractional count", {200, listReply("a", 2, "1.5")}, 0, true},
        {"no count", {200, "nick0=a&score0=1"}, 0, true},
        {"empty reply", {200, ""}, 0, true},
        {"error page with success status",
         {200, "<html><head><title>Error</title></head><body>cant=5</body></html>", "text/html"}, 0, true},
        {"server error", {500, "cant=2&nick0=a&score0=1&nick1=b&score1=2"}, 0, true},
        {"not found", {404, "<html>Not Found</html>", "text/html"}, 0, true},
    };
    std::size_t sent = 0;
    // Every case reuses one booted menu: the reply is swapped, and the panel for game 12 is opened
    // again. Where a case fails, pressing btn1 must add exactly one request to the running total.
    for (Case& c : cases) {
        service.reply("/loadAir.php", c.reply);
        openResults(12);
        ASSERT_TRUE(listsReach(++sent));
        ASSERT_TRUE(frameUntil([&] { return loadingSettled(); })) << c.what;
        EXPECT_EQ(rows(), c.rows) << c.what;
        EXPECT_EQ(label("leader.mcLoading") == "failed" && visible("leader.mcLoading"), c.failed) << c.what;
        // A failed list can be asked again from its tab.
        if (c.failed) {
            player.press("leader.btn1");
            ASSERT_TRUE(listsReach(++sent));
        }
    }
}

// Only whole-number scores are shown; a row with any other score is left out and takes no rank.
TEST_F(LeaderboardPanel, ARowWhoseScoreIsNotAWholeNumberIsLeftOut) {
    // Only 900 and -4 are whole numbers that are shown; NaN, 1e300, Infinity, 12.5 and the empty
    // score are all dropped. Because dropped rows take no rank, g becomes "02.".
    serve().reply("/loadAir.php", {200, "cant=7&nick0=a&score0=900&nick1=b&score1=NaN&nick2=c&score2=1e300"
                                        "&nick3=d&score3=Infinity&nick4=e&score4=12.5&nick5=f&score5="
                                        "&nick6=g&score6=-4"});
    bootToMenu();
    openResults(12);
    ASSERT_TRUE(listsReach(1));
    ASSERT_TRUE(frameUntil([&] { return loadingSettled(); }));
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(row(0, "tf_nick"), "A");
    EXPECT_EQ(row(0, "tf_score"), "900");
    EXPECT_EQ(row(1, "tf_id"), "02.");
    EXPECT_EQ(row(1, "tf_nick"), "G");
    EXPECT_EQ(row(1, "tf_score"), "-4");
    EXPECT_FALSE(visible("leader.mcLoading"));
}

TEST_F(LeaderboardPanel, ALateReplyOfAReplacedPanelNeverTouchesTheNewOne) {
    auto& service = serve();
    service.on("/loadAir.php", [](const LarkServer::Request& r) {
        LarkServer::Reply reply;
        // Only game 12's list is delayed by 300 ms, so the first panel's reply comes after the
        // second panel has already loaded its own list.
        if (r.param("mod") == "12") {
            reply.body = listReply("old", 4, "4");
            reply.delayMs = 300;
        } else {
            reply.body = listReply("new", 2, "2");
        }
        return reply;
    });
    bootToMenu();
    openResults(12);
    auto first = root->leader;
    ASSERT_TRUE(listsReach(1));
    openResults(13);
    auto second = root->leader;
    ASSERT_NE(first, second);
    // settle is given 600 ms, which is longer than the 300 ms delay of the old reply, so the
    // replaced panel's rows have had time to arrive.
    ASSERT_TRUE(settle("/loadAir.php", 2, std::chrono::milliseconds(600)));
    EXPECT_EQ(panelsOnStage(), 1);
    EXPECT_EQ(first->parent(), nullptr);
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(row(0, "tf_nick"), "NEW0");
    EXPECT_EQ(row(1, "tf_nick"), "NEW1");

    // The close button of the panel that was replaced acts on that panel only.
    auto press = [&](const rt::DisplayObjectPtr& panel) {
        // Finds the given panel's own close button and passes it to the root's closeLeaderboard,
        // the same way a press on that button would.
        auto close = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel)->getChildByName("btnClose");
        root->call("closeLeaderboard", {Value(close)});
    };
    press(first);
    EXPECT_EQ(root->leader, second);
    EXPECT_EQ(panelsOnStage(), 1);
    player.press("leader.btnClose");
    // Closing the current panel clears root->leader and leaves no leaderboard on the stage.
    EXPECT_EQ(root->leader, nullptr);
    EXPECT_EQ(panelsOnStage(), 0);
    // A second press on the closed panel's button finds nothing to close.
    press(second);
    press(first);
    EXPECT_EQ(panelsOnStage(), 0);
    EXPECT_EQ(root->currentLabel(), "menu");
}

TEST_F(LeaderboardPanel, OfflineEveryPanelFailsWithinOneFrameAndTheMenuStaysUsable) {
    bootToMenu();
    // With networking off, every panel must reach "failed" in a single frame rather than wait on a
    // request.
    ASSERT_FALSE(rt::NetSettings::instance().online());
    player.press("btnRes100");
    EXPECT_EQ(root->gameMode, 100);
    player.frames(1);
    EXPECT_EQ(label("leader.mcLoading"), "failed");
    EXPECT_TRUE(visible("leader.mcLoading"));
    player.press("leader.btn2");
    player.frames(1);
    EXPECT_EQ(label("leader.mcLoading"), "failed");
    player.press("leader.btnClose");
    EXPECT_EQ(root->leader, nullptr);

    root->overall = 300;
    root->call("submitTotal", {});
    player.frames(1);
    player.press("leader.btnSubmit");
    // A consent dialog may or may not appear first; it is answered only when it is shown.
    if (visible("leader.consent")) player.press("leader.consent.btnYes");
    player.frames(1);
    EXPECT_EQ(text("leader.tf_info"), "CONNECTION FAILED");
    // A submit that failed stores no best total.
    EXPECT_EQ(root->storedNumber("best"), 0);
    player.press("leader.btnClose3");
    EXPECT_EQ(root->leader, nullptr);

    player.press("btnStats");
    player.frames(1);
    EXPECT_EQ(label("news.mcLoading"), "failed");
    for (const char* tile : {"b1", "b2", "b3", "b4"})
        EXPECT_EQ(label(std::string("news.") + tile + ".mcLoading"), "failed") << tile;
    player.press("news.btnClose");
    // The news panel and all four of its tiles fail the same way, and the menu behind them still
    // leads on to a game's help page.
    EXPECT_EQ(frameOf("news"), NewsPanel::kClosed);
    player.press("modes.btn1");
    EXPECT_EQ(root->currentLabel(), "howto");
}

}  // namespace
}  // namespace lark::test
