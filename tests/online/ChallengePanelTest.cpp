// The challenges panel: the list download (a valid reply replaces the stored list, anything else keeps it),
// the built-in list offline, paging, finished marks, the reward total's button, the welcome page, and a
// late reply of a panel the menu has already replaced.
#include <atomic>

#include "online/ChallengeRecords.h"
#include "runtime/value/Array.h"
#include "shared/stageclips/TextFit.h"
#include "tests/online/ChallengeFixture.h"
#include "tests/support/Screenshot.h"

namespace lark::test {
namespace {

using rt::Value;

constexpr const char* kStored = "50/1/10/5***51/6/20/10";

class ChallengePanel : public ChallengeFixture {};

TEST_F(ChallengePanel, OnFirstStartOfflineTheBuiltInListIsShownWithinAFrame) {
    bootToMenu();
    player.frames(1);
    EXPECT_FALSE(visible("mcChallenge.mcLoading"));
    EXPECT_EQ(text("mcChallenge.tf_total"), "96 CHALLENGES");
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"#1", "#2", "#3", "#4", "#5", "#6", "#7", "#8"}));
    std::vector<std::string> games;
    for (const auto& r : rows()) {
        games.push_back(r->get("gameMode").toString());
        EXPECT_EQ(r->tf_reward()->text(), "REWARD: 5");
    }
    EXPECT_EQ(games, (std::vector<std::string>{"1", "6", "14", "15", "16", "17", "18", "19"}));
    EXPECT_EQ(row("#1")->tf_game()->text(), "VUZO RAVIR");
    EXPECT_EQ(row("#1")->tf_points()->text(), "1000");
    EXPECT_FALSE(visible("mcChallenge.btnPrev"));
    EXPECT_TRUE(visible("mcChallenge.btnNext"));

    Value disk = onDisk("CHALLENGES_finalss");
    EXPECT_EQ(disk.get("challenges").toString().substr(0, 34), "1/1/1000/5***2/6/300/5***3/14/350/");
    EXPECT_EQ(disk.get("challenges").toString().size() - disk.get("challenges").toString().rfind("96/47/2100/100"),
              14u);
    auto pieces = ChallengeRecords::pieces(disk.get("challenges").toString());
    ASSERT_EQ(pieces.size(), 96u);
    for (std::size_t k = 0; k < pieces.size(); ++k)
        EXPECT_EQ(pieces[k].substr(0, pieces[k].find('/')), std::to_string(k + 1));
    for (const char* record : {"17/1/1750/10", "27/35/14/10", "63/45/575/30", "77/40/23000/50", "92/38/1600/100"})
        EXPECT_EQ(pieces[std::stoul(record) - 1], record);
    EXPECT_EQ(rt::toJson(disk.get("currentPage")), "0");
    EXPECT_EQ(rt::toJson(disk.get("clickedNew")), "0");
    // The panel stays hidden until the challenges button opens it.
    EXPECT_FALSE(visible("mcChallenge"));
}

TEST_F(ChallengePanel, TheRequestAsksForTheListWithACacheBreakingNumber) {
    serve().reply(kListPath, "7/1/100/5");
    bootToMenu();
    ASSERT_TRUE(listLoaded());
    auto reqs = listRequests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_TRUE(cacheBreaking(reqs[0].target, "/settings/larkspoon/challenges.txt?id")) << reqs[0].target;
}

// Each reply against a stored list that the player has seen (clickedNew 1).
TEST_F(ChallengePanel, OnlyAListOfChallengeRecordsReplacesTheStoredList) {
    struct Case {
        const char* name;
        LarkServer::Reply reply;
        bool replaces;
        std::vector<std::string> ids;  // rows shown on the first page
    } cases[] = {
        {"valid", {200, "7/1/100/5***8/12/300/10***9/123/40/20\n"}, true, {"#7", "#8", "#9"}},
        {"same as stored", {200, kStored}, true, {"#50", "#51"}},
        {"empty", {200, ""}, false, {"#50", "#51"}},
        {"blank", {200, "\n"}, false, {"#50", "#51"}},
        {"error page", {200, "<html><body>Service unavailable</body></html>", "text/html"}, false, {"#50", "#51"}},
        {"server error", {500, "7/1/100/5"}, false, {"#50", "#51"}},
        {"cut off", {200, "7/1/100/5***8/12/3"}, false, {"#50", "#51"}},
        {"game without a frame", {200, "7/1/100/5***8/100/300/10"}, false, {"#50", "#51"}},
        {"game past the last", {200, "7/124/100/5"}, false, {"#50", "#51"}},
        {"words for numbers", {200, "7/1/lots/5"}, false, {"#50", "#51"}},
        {"a fifth field", {200, "7/1/100/5/9"}, false, {"#50", "#51"}},
        {"negative reward", {200, "7/1/100/-5"}, false, {"#50", "#51"}},
        {"trailing separator", {200, "7/1/100/5***"}, false, {"#50", "#51"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        writeStore("CHALLENGES_finalss", std::string(R"({"challenges": ")") + kStored +
                                             R"(", "currentPage": 0, "clickedNew": 1})");
        welcomed();
        serve().reply(kListPath, c.reply);
        bootToMenu();
        ASSERT_TRUE(listLoaded());
        const std::string expected = c.replaces ? c.reply.body : kStored;
        EXPECT_EQ(store("CHALLENGES_finalss").get("challenges").toString(), expected);
        // The list that replaced the stored one is on disk at once.
        EXPECT_EQ(onDisk("CHALLENGES_finalss").get("challenges").toString(), expected);
        bool changed = c.replaces && expected != kStored;
        EXPECT_EQ(store("CHALLENGES_finalss").get("clickedNew").toNumber(), changed ? 0 : 1);
        EXPECT_EQ(rowIds(), c.ids);
        EXPECT_EQ(text("mcChallenge.tf_total"), std::to_string(c.ids.size()) + " CHALLENGES");
        EXPECT_FALSE(visible("mcChallenge.btnNext"));
    }
}

TEST_F(ChallengePanel, PagingThroughTheBuiltInList) {
    welcomed();
    bootToMenu();
    player.frames(1);
    openPanel();
    for (int k = 0; k < 10; ++k) player.press("mcChallenge.btnNext");
    EXPECT_EQ(player.read("mcChallenge.currentPage").toNumber(), 80);
    EXPECT_TRUE(visible("mcChallenge.btnNext"));
    player.press("mcChallenge.btnNext");
    EXPECT_EQ(player.read("mcChallenge.currentPage").toNumber(), 88);
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"#89", "#90", "#91", "#92", "#93", "#94", "#95", "#96"}));
    EXPECT_EQ(row("#96")->tf_reward()->text(), "REWARD: 100");
    EXPECT_FALSE(visible("mcChallenge.btnNext"));
    EXPECT_TRUE(visible("mcChallenge.btnPrev"));
    EXPECT_EQ(onDisk("CHALLENGES_finalss").get("currentPage").toNumber(), 88);
    // Rows of a page stand in two columns 175 apart and rows 135 apart.
    EXPECT_EQ(row("#90")->x() - row("#89")->x(), 175);
    EXPECT_EQ(row("#91")->y() - row("#89")->y(), 135);

    for (int k = 0; k < 11; ++k) player.press("mcChallenge.btnPrev");
    EXPECT_EQ(player.read("mcChallenge.currentPage").toNumber(), 0);
    EXPECT_FALSE(visible("mcChallenge.btnPrev"));
    EXPECT_TRUE(visible("mcChallenge.btnNext"));
    EXPECT_EQ(rowIds().front(), "#1");
    EXPECT_EQ(rows().size(), 8u);
}

TEST_F(ChallengePanel, AStoredPageBeyondAShorterListShowsAnEmptyPage) {
    writeStore("CHALLENGES_finalss", R"({"challenges": "1/1/10/5", "currentPage": 16, "clickedNew": 0})");
    welcomed();
    bootToMenu();
    player.frames(1);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(visible("mcChallenge.btnNext"));
    EXPECT_TRUE(visible("mcChallenge.btnPrev"));
    EXPECT_EQ(text("mcChallenge.tf_total"), "1 CHALLENGES");
}

TEST_F(ChallengePanel, FinishedChallengesAreMarkedWhetherTheirIdsAreNumbersOrTexts) {
    welcomed(R"([3, "5"])", 10);
    bootToMenu();
    player.frames(1);
    openPanel();
    for (const char* id : {"#3", "#5"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(row(id));
        EXPECT_EQ(row(id)->bc()->currentFrame(), ChallengesPanel::kRowFinished);
        EXPECT_EQ(row(id)->tf_points()->textColor(), 0xFFFFFFu);
    }
    EXPECT_EQ(row("#4")->bc()->currentFrame(), ChallengesPanel::kRowOpen);
    EXPECT_NE(row("#4")->tf_points()->textColor(), 0xFFFFFFu);
    // A finished challenge cannot be started again from its row.
    pressGo("#3");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_FALSE(root->challenge);
}

TEST_F(ChallengePanel, ARecordOfTheStoredListThatIsNotAChallengeIsSkipped) {
    // A list kept from before downloads were checked: its bad records show nothing and start nothing.
    writeStore("CHALLENGES_finalss",
               R"({"challenges": "1/1/10/5***2/500/10/5***3/x/10/5******5/12/abc/5***6/12/60/5", "currentPage": 0})");
    welcomed();
    bootToMenu();
    player.frames(1);
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"#1", "#6"}));
    EXPECT_EQ(text("mcChallenge.tf_total"), "6 CHALLENGES");
}

TEST_F(ChallengePanel, TheTotalButtonSubmitsANewTotalOrOpensTheLeaderboard) {
    // Total 0, nothing submitted: the leaderboard state.
    welcomed();
    bootToMenu();
    EXPECT_EQ(frameOf("mcChallenge.btnTick"), ChallengesPanel::kTotalRanking);
    EXPECT_EQ(player.read("mcChallenge.btnTick.num").toNumber(), 200);
    EXPECT_EQ(rt::toJson(onDisk("CHALLENGESsss").get("challengeSubmit")), "0");
    EXPECT_FALSE(visible("mcChallenge.btnHelpSubmit"));

    // After a first reward: the submit state, with the hint shown the first time only.
    TearDown();
    SetUp();
    welcomed("[1]", 5);
    bootToMenu();
    EXPECT_EQ(text("mcChallenge.tf_score"), "5");
    EXPECT_EQ(frameOf("mcChallenge.btnTick"), ChallengesPanel::kTotalSubmit);
    EXPECT_TRUE(visible("mcChallenge.btnHelpSubmit"));
    EXPECT_EQ(onDisk("larkspoonpro").get("challengeTick").toNumber(), 1);
    root->gotoAndStop(Value("howto"));
    root->gotoAndStop(Value("menu"));
    EXPECT_EQ(frameOf("mcChallenge.btnTick"), ChallengesPanel::kTotalSubmit);
    EXPECT_FALSE(visible("mcChallenge.btnHelpSubmit"));

    // Submitting asks the shell for the submit form with the reward total under game number 200.
    openPanel();
    player.press("mcChallenge.btnTick");
    EXPECT_EQ(root->gameMode, 200);
}

TEST_F(ChallengePanel, TheWelcomePageShowsUntilClosedOnceAndHelpOpensOnDemand) {
    bootToMenu();
    openPanel();
    EXPECT_TRUE(visible("mcChallenge.mcInfo"));
    EXPECT_EQ(label("mcChallenge.mcInfo"), "welcome");
    player.press("mcChallenge.mcInfo.btnExit");
    EXPECT_FALSE(visible("mcChallenge.mcInfo"));
    EXPECT_EQ(onDisk("CHALLENGESsss").get("welcome").toNumber(), 1);

    player.press("mcChallenge.btnHelp");
    EXPECT_TRUE(visible("mcChallenge.mcInfo"));
    EXPECT_EQ(frameOf("mcChallenge.mcInfo"), ChallengeInfoClip::kHelp);
    player.press("mcChallenge.mcInfo.btnClose");
    EXPECT_FALSE(visible("mcChallenge.mcInfo"));

    // The next menu does not greet again.
    root->gotoAndStop(Value("howto"));
    root->gotoAndStop(Value("menu"));
    EXPECT_FALSE(visible("mcChallenge.mcInfo"));
}

TEST_F(ChallengePanel, ClosingThePanelEndsTheChallengeFlag) {
    welcomed();
    bootToMenu();
    openPanel();
    root->challenge = true;
    player.press("mcChallenge.btnExit");
    EXPECT_FALSE(root->challenge);
    EXPECT_FALSE(visible("mcChallenge"));
}

TEST_F(ChallengePanel, WhileTheListIsPendingThePageStaysEmptyAndTheMenuWorks) {
    welcomed();
    LarkServer::Reply never;
    never.hang = true;
    serve().reply(kListPath, never);
    bootToMenu();
    ASSERT_TRUE(frameUntil([this] { return !listRequests().empty(); }, std::chrono::seconds(5)));
    player.frames(20);
    EXPECT_TRUE(visible("mcChallenge.mcLoading"));
    EXPECT_TRUE(rows().empty());
    // Nothing waits for the reply: the menu goes on to a game's help page.
    player.press("modes.btn1");
    EXPECT_EQ(root->currentLabel(), "howto");
}

// True when a press at (x, y) lands on `path` or on something inside it.
bool landsOn(rt::HeadlessPlayer& player, double x, double y, const std::string& path) {
    auto on = player.find(path);
    for (auto t = player.stage()->hitTarget(x, y); t && on; t = t->parent())
        if (t == on) return true;
    return false;
}

// While the list loads, its label shows whole under the ring.
TEST_F(ChallengePanel, TheLoadingLabelShowsWhole) {
    welcomed();
    LarkServer::Reply never;
    never.hang = true;
    serve().reply(kListPath, never);
    bootToMenu();
    ASSERT_TRUE(frameUntil([this] { return !listRequests().empty(); }, std::chrono::seconds(5)));
    openPanel();
    player.frames(6);
    ASSERT_TRUE(visible("mcChallenge.mcLoading"));
    auto label = std::dynamic_pointer_cast<rt::TextField>(player.find("mcChallenge.mcLoading.label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "LOADING CHALLENGES...");
    EXPECT_TRUE(TextFit::fits(*label)) << label->textWidth() << " in " << label->boxWidth();
    rt::Rectangle box = label->getBounds(player.stage().get());
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, 400);
    shootAndDecode(player, dir, "challenges-loading.png");
}

// The header spans the stage with the close button at its right end, as the other panels have it.
TEST_F(ChallengePanel, TheHeaderSpansTheStage) {
    welcomed();
    bootToMenu();
    openPanel();
    for (double x : {4.0, 200.0, 330.0, 396.0}) EXPECT_TRUE(landsOn(player, x, 4, "mcChallenge")) << x;
    rt::Rectangle exit = player.require("mcChallenge.btnExit")->getBounds(player.stage().get());
    EXPECT_GE(exit.x + exit.width, 388);
    auto image = shootAndDecode(player, dir, "challenges-list.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(rgbAt(*image, 396, 50), 0x2e5e8cu) << "the header's accent reaches the right edge";
}

// The welcome card lies on a veil that shades the panel and takes every press below the card.
TEST_F(ChallengePanel, TheWelcomeCardLiesOnAVeil) {
    bootToMenu();
    openPanel();
    ASSERT_EQ(label("mcChallenge.mcInfo"), "welcome");
    for (auto [x, y] : {std::pair{20.0, 20.0}, {370.0, 26.0}, {320.0, 82.0}, {200.0, 600.0}, {200.0, 670.0}})
        EXPECT_TRUE(landsOn(player, x, y, "mcChallenge.mcInfo")) << x << ", " << y;
    player.pressAt(370, 26);
    EXPECT_TRUE(visible("mcChallenge"));
    EXPECT_TRUE(visible("mcChallenge.mcInfo"));
    auto image = shootAndDecode(player, dir, "challenges-welcome.png");
    ASSERT_NE(image, nullptr);
    // Beside and below the card the panel's cream is shaded.
    EXPECT_LT(lightness(rgbAt(*image, 4, 600)), 0xc0) << std::hex << rgbAt(*image, 4, 600);
    player.press("mcChallenge.mcInfo.btnExit");
    EXPECT_FALSE(visible("mcChallenge.mcInfo"));
    image = shootAndDecode(player, dir, "challenges-closed-welcome.png");
    ASSERT_NE(image, nullptr);
    EXPECT_GT(lightness(rgbAt(*image, 4, 600)), 0xd8) << std::hex << rgbAt(*image, 4, 600);
}

// The menu frame places a new panel each time it is entered; the request of the one before still runs.
TEST_F(ChallengePanel, ALateReplyOfAReplacedPanelTouchesNeitherTheNewPanelNorTheStore) {
    welcomed();
    std::atomic<int> served{0};  // replies run on the service's threads
    serve().on(kListPath, [&served](const LarkServer::Request&) {
        LarkServer::Reply r;
        const bool first = ++served == 1;
        r.body = first ? "1/1/100/5***2/6/200/5***3/14/300/5" : "9/12/900/50";
        r.delayMs = first ? 700 : 0;
        return r;
    });
    bootToMenu();
    ASSERT_TRUE(frameUntil([this] { return !listRequests().empty(); }, std::chrono::seconds(5)));
    // Something may still hold the replaced panel (a pending load does, in a collected runtime).
    auto firstPanel = player.find("mcChallenge");
    root->gotoAndStop(Value("howto"));
    root->gotoAndStop(Value("menu"));
    ASSERT_TRUE(listLoaded());
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"#9"}));
    // Long enough for the first reply to have arrived and been dropped.
    frameUntil([] { return false; }, std::chrono::milliseconds(1200));
    EXPECT_EQ(listRequests().size(), 2u);
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"#9"}));
    EXPECT_EQ(store("CHALLENGES_finalss").get("challenges").toString(), "9/12/900/50");
    EXPECT_EQ(text("mcChallenge.tf_total"), "1 CHALLENGES");
    EXPECT_NE(player.find("mcChallenge"), firstPanel);
}

}  // namespace
}  // namespace lark::test
