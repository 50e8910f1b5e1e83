// The leaderboard's submit page against the loopback service: the form as the service receives it, the
// totals recorded only after a successful reply, the nickname's length and the empty name, the consent
// dialog and the replay button.
#include <string>
#include <vector>

#include "online/leaderboard.h"
#include "runtime/display/TextField.h"
#include "tests/online/OnlineFixture.h"

namespace lark::test {
namespace {

using rt::Value;

class SubmitForm : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        serve().reply("/loadAir.php", "cant=1&nick0=ann&score0=10");
    }
    // The submit page for `game` with `score`, its set-up done.
    void openSubmit(double game, double score) {
        root->gameMode = game;
        root->call("submit", {Value(score)});
        player.frames(1);
        ASSERT_EQ(frameOf("leader"), leaderboard::kSubmitPage);
    }
    void agreeOnce() { root->sopic->data()->set("consent", Value(1)); }
    std::vector<LarkServer::Request> submissions() const { return requestsTo("/submitAir.php"); }
    // The stored value of a store key, as the file on disk holds it.
    std::string diskValue(const std::string& store, const std::string& key) const {
        return rt::toJson(onDisk(store).get(key));
    }
};

TEST_F(SubmitForm, EveryFieldArrivesExactlyAsOneFormField) {
    server->reply("/submitAir.php", "ok");
    bootToMenu();
    agreeOnce();
    const std::vector<std::string> names = {"A&B=C", "ann+bob %20", "x&gameid=1&score=9", "ŽLUŤOUČKÝ KŮŇ"};
    for (std::size_t k = 0; k < names.size(); ++k) {
        root->nick = names[k];
        openSubmit(12, 500 + static_cast<double>(k));
        player.press("leader.btnSubmit");
        ASSERT_TRUE(frameUntil([&] { return submissions().size() == k + 1; }));
        const auto sent = submissions().back();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.contentType.rfind("application/x-www-form-urlencoded", 0), 0u);
        EXPECT_EQ(sent.params.size(), 4u) << names[k];
        EXPECT_EQ(sent.param("nickname"), names[k]);
        EXPECT_EQ(sent.param("score"), std::to_string(500 + k));
        EXPECT_EQ(sent.param("gameid"), "230");
        EXPECT_EQ(sent.param("gameMode"), "12");
        // Success turns the panel to the results of the game just sent.
        ASSERT_TRUE(frameUntil([&] { return frameOf("leader") == leaderboard::kResultsPage; }));
        ASSERT_TRUE(frameUntil([&] { return requestsTo("/loadAir.php").size() == k + 1; }));
        EXPECT_EQ(requestsTo("/loadAir.php").back().target, "/loadAir.php?gameid=230&mod=12");
        player.press("leader.btnClose");
    }
}

TEST_F(SubmitForm, TotalsAreRecordedOnlyAfterASuccessfulReply) {
    LarkServer::Reply slow;
    slow.body = "saved";
    slow.delayMs = 250;
    server->reply("/submitAir.php", slow);
    bootToMenu();
    agreeOnce();
    struct Case {
        double game;
        const char* store;
        const char* key;
    } cases[] = {{100, "larkspoonpro", "best"}, {200, "CHALLENGESsss", "challengeSubmit"}};
    for (const Case& c : cases) {
        openSubmit(c.game, 4200);
        player.press("leader.btnSubmit");
        EXPECT_FALSE(visible("leader.btnSubmit"));
        ASSERT_TRUE(frameUntil([&] { return !submissions().empty(); }));
        player.frames(2);
        // Sent, not yet answered: nothing is recorded.
        EXPECT_NE(rt::toJson(store(c.store).get(c.key)), "4200") << c.game;
        ASSERT_TRUE(frameUntil([&] { return frameOf("leader") == leaderboard::kResultsPage; })) << c.game;
        EXPECT_EQ(rt::toJson(store(c.store).get(c.key)), "4200") << c.game;
        EXPECT_EQ(diskValue(c.store, c.key), "4200") << c.game;
        EXPECT_EQ(submissions().back().param("gameMode"), rt::numberToString(c.game));
        player.press("leader.btnClose");
    }
}

// The menu offers the overall total while it has grown beyond the total sent last; once it is sent, closing
// the panel takes the offer away.
TEST_F(SubmitForm, TheMenuOffersAGrownTotalAndWithdrawsItOnceSent) {
    server->reply("/submitAir.php", "ok");
    // The store of an earlier run (with `g1`, or start-up writes the first group's defaults over it), whose
    // update notice was seen: the notice lies over the strip the button stands in.
    bootToMenu({{"larkspoonpro", R"({"g1": 0, "total": 3400, "best": 3000, "consent": 1, "mcUpdate115": 1})"}});
    ASSERT_TRUE(visible("btnSubmit"));
    auto button = root->clip("btnSubmit");
    EXPECT_TRUE(button->buttonMode);
    player.press("btnSubmit");
    EXPECT_EQ(root->gameMode, 100);
    player.frames(1);
    ASSERT_EQ(frameOf("leader"), leaderboard::kSubmitPage);
    EXPECT_EQ(text("leader.score"), "3400");

    player.press("leader.btnSubmit");
    ASSERT_TRUE(frameUntil([&] { return frameOf("leader") == leaderboard::kResultsPage; }));
    EXPECT_EQ(submissions().back().param("score"), "3400");
    EXPECT_EQ(submissions().back().param("gameMode"), "100");
    player.press("leader.btnClose");
    EXPECT_EQ(root->leader, nullptr);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_FALSE(visible("btnSubmit"));
    EXPECT_FALSE(button->hasListener(rt::MouseEvent::MOUSE_DOWN, root.get(), &MainTimeline::submitTotal));

    // A total that has not grown, or none at all, is not offered, and a press where the button stands sends
    // nothing.
    struct Case {
        const char* stored;
    } cases[] = {{R"({"g1": 0, "total": 3000, "best": 3000, "mcUpdate115": 1})"},
                 {R"({"g1": 0, "total": 2500, "best": 3000, "mcUpdate115": 1})"},
                 {R"({"g1": 0, "total": 0, "best": 0, "mcUpdate115": 1})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        bootToMenu({{"larkspoonpro", c.stored}});
        EXPECT_FALSE(visible("btnSubmit"));
        player.press("btnSubmit");
        EXPECT_EQ(root->leader, nullptr);
    }
}

TEST_F(SubmitForm, AFailedSubmissionShowsConnectionFailedAndRecordsNothing) {
    bootToMenu();
    agreeOnce();
    root->sopic->data()->set("best", Value(100));
    root->sopic->flush();
    struct Case {
        const char* what;
        LarkServer::Reply reply;
    } cases[] = {
        {"server error", {500, "cant=0"}},
        {"not found", {404, "<html><body>Not Found</body></html>", "text/html"}},
        {"cut off", {200, "ok ok ok ok ok ok", "text/plain", 0, false, true}},
    };
    for (Case& c : cases) {
        server->reply("/submitAir.php", c.reply);
        const std::size_t before = submissions().size();
        openSubmit(100, 900);
        player.press("leader.btnSubmit");
        ASSERT_TRUE(frameUntil([&] { return text("leader.tf_info") == "CONNECTION FAILED"; })) << c.what;
        EXPECT_EQ(submissions().size(), before + 1);
        EXPECT_EQ(frameOf("leader"), leaderboard::kSubmitPage) << c.what;
        EXPECT_FALSE(visible("leader.btnSubmit"));
        EXPECT_EQ(root->storedNumber("best"), 100) << c.what;
        EXPECT_EQ(diskValue("larkspoonpro", "best"), "100") << c.what;
        // The panel sends one score: no second request, whatever is pressed.
        root->leader->call("finalSubmit", {});
        player.frames(3);
        EXPECT_EQ(submissions().size(), before + 1);
        player.press("leader.btnClose2");
        EXPECT_EQ(root->leader, nullptr);
    }

    // The challenges total, offline.
    rt::NetSettings::instance().reset();
    const std::string recorded = rt::toJson(store("CHALLENGESsss").get("challengeSubmit"));
    openSubmit(200, 70);
    player.press("leader.btnSubmit");
    player.frames(1);
    EXPECT_EQ(text("leader.tf_info"), "CONNECTION FAILED");
    EXPECT_EQ(rt::toJson(store("CHALLENGESsss").get("challengeSubmit")), recorded);
    EXPECT_NE(recorded, "70");
}

TEST_F(SubmitForm, TheNicknameStaysWithinTwentyCharactersAndIsNeverStoredEmpty) {
    server->reply("/submitAir.php", "ok");
    bootToMenu();
    agreeOnce();
    const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25, as an older version may have stored
    root->nick = longName;
    root->sopic->data()->set("nick", Value(longName));
    openSubmit(12, 10);
    EXPECT_EQ(text("leader.tf_name"), "ABCDEFGHIJKLMNOPQRST");
    player.press("leader.btn2");  // Q: the field is full
    EXPECT_EQ(text("leader.tf_name"), "ABCDEFGHIJKLMNOPQRST");
    player.press("leader.btnBack");
    player.press("leader.btn2");
    player.press("leader.btn1");  // the blank key adds nothing
    EXPECT_EQ(text("leader.tf_name"), "ABCDEFGHIJKLMNOPQRSQ");
    player.press("leader.btnSubmit");
    ASSERT_TRUE(frameUntil([&] { return submissions().size() == 1; }));
    EXPECT_EQ(submissions()[0].param("nickname"), "ABCDEFGHIJKLMNOPQRSQ");
    EXPECT_EQ(root->nick, "ABCDEFGHIJKLMNOPQRSQ");
    EXPECT_EQ(diskValue("larkspoonpro", "nick"), "\"ABCDEFGHIJKLMNOPQRSQ\"");
    ASSERT_TRUE(frameUntil([&] { return frameOf("leader") == leaderboard::kResultsPage; }));
    player.press("leader.btnClose");

    // Typing past the limit, and an emptied field.
    openSubmit(12, 10);
    for (int i = 0; i < 20; ++i) player.press("leader.btnBack");
    player.press("leader.btnBack");  // an empty field stays empty
    EXPECT_EQ(text("leader.tf_name"), "");
    player.press("leader.btnSubmit");
    EXPECT_EQ(text("leader.tf_name"), "GUEST");
    player.frames(5);
    EXPECT_EQ(submissions().size(), 1u);
    EXPECT_EQ(diskValue("larkspoonpro", "nick"), "\"ABCDEFGHIJKLMNOPQRSQ\"");
    EXPECT_EQ(root->nick, "ABCDEFGHIJKLMNOPQRSQ");
    for (int i = 0; i < 5; ++i) player.press("leader.btnBack");
    for (int i = 0; i < 30; ++i) player.press("leader.btn" + std::to_string(2 + i % 26));
    EXPECT_EQ(text("leader.tf_name"), "QWERTYUIOPASDFGHJKLZ");
    // Typed input obeys the same limit and letters.
    auto name = std::dynamic_pointer_cast<rt::TextField>(player.find("leader.tf_name"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->maxChars, 20);
    EXPECT_FALSE(name->accepts(U'&'));
}

TEST_F(SubmitForm, ConsentIsAskedUntilGivenAndARefusalSendsNothing) {
    server->reply("/submitAir.php", "ok");
    bootToMenu();
    root->sopic->data()->set("consent", Value(0));
    openSubmit(12, 10);
    EXPECT_FALSE(visible("leader.consent"));
    player.press("leader.btnSubmit");
    EXPECT_TRUE(visible("leader.consent"));
    player.press("leader.consent.btnNo");
    EXPECT_FALSE(visible("leader.consent"));
    EXPECT_TRUE(visible("leader.btnSubmit"));
    player.frames(5);
    EXPECT_TRUE(submissions().empty());
    EXPECT_EQ(diskValue("larkspoonpro", "consent"), "0");

    player.press("leader.btnSubmit");
    player.press("leader.consent.btnYes");
    EXPECT_FALSE(visible("leader.consent"));
    EXPECT_EQ(diskValue("larkspoonpro", "consent"), "1");
    ASSERT_TRUE(frameUntil([&] { return submissions().size() == 1; }));
    ASSERT_TRUE(frameUntil([&] { return frameOf("leader") == leaderboard::kResultsPage; }));
    player.press("leader.btnClose");

    // Once given, the next panel sends at once.
    openSubmit(12, 11);
    player.press("leader.btnSubmit");
    EXPECT_FALSE(visible("leader.consent"));
    ASSERT_TRUE(frameUntil([&] { return submissions().size() == 2; }));
}

TEST_F(SubmitForm, PlayAgainWorksFromTheResultScreenOfAGameOnly) {
    bootToMenu();
    root->gameMode = 12;
    root->score = 50;
    root->gotoAndStop(Value("over"));  // automatic submission opens the submit page
    player.frames(1);
    ASSERT_TRUE(root->leader);
    EXPECT_EQ(text("leader.score"), "50");
    EXPECT_EQ(player.read("leader.btnAgain.alpha").toNumber(), 1);
    player.press("leader.btnAgain");
    EXPECT_EQ(root->leader, nullptr);
    EXPECT_EQ(root->currentLabel(), "g12");

    root->gotoAndStop(Value("menu"));
    for (double game : {12.0, 100.0}) {
        openSubmit(game, 5);
        EXPECT_DOUBLE_EQ(player.read("leader.btnAgain.alpha").toNumber(), 0.5);
        player.press("leader.btnAgain");
        EXPECT_EQ(root->currentLabel(), "menu");
        EXPECT_TRUE(root->leader);
        player.press("leader.btnClose3");
    }
}

}  // namespace
}  // namespace lark::test
