// The root's leaderboard members with a stand-in panel class, the submit button of the overall total, the
// outside links, and the player-name store.
#include "runtime/display/TextField.h"
#include "runtime/net/NetSettings.h"
#include "runtime/net/UrlOpener.h"
#include "tests/shell/ShellTest.h"

namespace lark::test {
namespace {

using rt::Value;

// Stands in for the leaderboard panel: two pages, the score field of the submission page, the best line
// and a close button.
class StandInLeaderboard : public rt::MovieClip {
public:
    // Adds text fields named score and tf_best and a clip named btnClose, the children the tests
    // read by name through Value lookups and getChildByName.
    StandInLeaderboard() : rt::MovieClip("NewBestBanner") {
        for (const char* name : {"score", "tf_best"}) {
            auto tf = rt::make<rt::TextField>();
            tf->setName(name);
            addChild(tf);
        }
        auto close = rt::make<rt::MovieClip>();
        close->setName("btnClose");
        addChild(close);
    }
    // panels() counts root children by this class name, so it is what marks an instance as a
    // leaderboard panel in the assertions.
    std::string className() const override { return "leaderboard"; }
};

class Leaderboard : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Registered before boot, so whatever is created under the symbol "leaderboard" from then
        // on is this class.
        rt::SymbolRegistry::instance().add("leaderboard", [] { return std::make_shared<StandInLeaderboard>(); });
        boot();
        store("larkspoonpro").set("autoSubmit", Value(2));
        park();
    }
    int panels() const {
        int n = 0;
        // Only direct children of root are counted; the bool adds as 0 or 1.
        for (const auto& c : root->children()) n += c->className() == "leaderboard";
        return n;
    }
    // A press on `target`, as the event a handler receives.
    static std::shared_ptr<rt::MouseEvent> pressOn(const rt::DisplayObjectPtr& target) {
        // target and currentTarget are the same object, so a handler reading either sees the
        // pressed clip.
        auto e = std::make_shared<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN);
        e->target = target;
        e->currentTarget = target;
        return e;
    }
};

TEST_F(Leaderboard, ShowResOpensTheResultsPageOfTheButtonsGame) {
    root->gotoAndStop(Value("over"));
    auto btn = rt::make<rt::MovieClip>();
    btn->set("num", Value(12));
    // The button carries num 12; the panel must then show frame 2, scaled to 0.85 at x -5, with
    // gameMode taken from num.
    root->showRes(pressOn(btn).get());
    EXPECT_EQ(root->gameMode, 12);
    auto panel = std::dynamic_pointer_cast<rt::MovieClip>(root->leader);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(panel->scaleX(), 0.85);
    EXPECT_DOUBLE_EQ(panel->scaleY(), 0.85);
    EXPECT_DOUBLE_EQ(panel->x(), -5);
    EXPECT_DOUBLE_EQ(panel->y(), 0);
    auto cover = root->getChildByName("kryt");
    ASSERT_TRUE(cover);
    // A higher child index is drawn later, so the child named "kryt" must sit above the panel.
    EXPECT_GT(root->getChildIndex(cover.get()), root->getChildIndex(panel.get()));
}

TEST_F(Leaderboard, OnlyOnePanelIsEverOpenAndClosingRemovesThePressedOne) {
    // Two submits and a showRes in a row must still leave exactly one panel on root.
    root->submit(Value(10));
    root->submit(Value(20));
    root->showRes(nullptr);
    EXPECT_EQ(panels(), 1);
    auto panel = root->leader;
    auto close = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel)->getChildByName("btnClose");
    root->gameMode = 12;
    // The event's target is the btnClose inside the panel; afterwards the panel is gone from root
    // and leader is null.
    root->closeLeaderboard(pressOn(close).get());
    EXPECT_EQ(panels(), 0);
    EXPECT_EQ(root->leader, nullptr);
    // Closing again, or with no event, is harmless.
    root->closeLeaderboard(pressOn(close).get());
    root->closeLeaderboard(nullptr);
    // call reaches the same member by name with no arguments, the dynamic path a timeline script
    // would take.
    root->call("closeLeaderboard", {});
    EXPECT_EQ(panels(), 0);
}

TEST_F(Leaderboard, SubmitTotalSubmitsTheOverallTotalUnderGame100) {
    // submitTotal takes its score from overall: 3400 lands as "3400" in the score field, on frame
    // 1, with gameMode set to 100.
    root->overall = 3400;
    root->submitTotal(nullptr);
    EXPECT_EQ(root->gameMode, 100);
    auto panel = std::dynamic_pointer_cast<rt::MovieClip>(root->leader);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->currentFrame(), 1);
    EXPECT_EQ(Value(panel).get("score").get("text").toString(), "3400");
}

TEST_F(Leaderboard, ANewBestIsAnnouncedOnlyOnAnOpenPanel) {
    store("larkspoonpro").set("autoSubmit", Value(1));
    store("larkspoonpro").set("goversound", Value(1));
    // Stored best for game 12 is 100, so a score of 500 beats it and newRecord is set.
    store("larkspoonpro").set("g12", Value(100));
    root->gameMode = 12;
    root->score = 500;
    root->gotoAndStop(Value("over"));
    EXPECT_TRUE(root->newRecord.toBoolean());
    EXPECT_EQ(Value(root->leader).get("tf_best").get("text").toString(), "YOUR NEW BEST!");
    EXPECT_EQ(Value(root->leader).get("score").get("text").toString(), "500");
    EXPECT_EQ(rt::SoundMixer::channelCount(), 1u);  // the success sound, after every other was stopped

    // The second run of 500 meets a best of 500, and equal does not count as new: the line shows
    // the best instead, and root still holds one panel.
    park();
    root->score = 500;
    root->gotoAndStop(Value("over"));
    EXPECT_FALSE(root->newRecord.toBoolean());
    EXPECT_EQ(Value(root->leader).get("tf_best").get("text").toString(), "YOUR BEST: 500");
    EXPECT_EQ(panels(), 1);
}

TEST_F(Leaderboard, CheckTotalOffersTheTotalOnlyWhenItGrew) {
    root->gotoAndStop(Value("over"));
    auto btn = root->clip("btnSubmit");
    ASSERT_TRUE(btn);
    // Best 3000 with overall 3400 is growth, so the button gets the submitTotal listener and is
    // shown; equal values, zeros and a negative best with overall 0 leave it off, and with no
    // stored best an overall of 10 counts as growth.
    struct Case {
        Value best;
        double overall;
        bool active;
    } cases[] = {{Value(3000), 3400, true}, {Value(3400), 3400, false}, {Value(0), 0, false},
                 {Value(-5), 0, false},     {Value(), 10, true}};
    for (const Case& c : cases) {
        // Made visible before each case so a hidden button means checkTotal hid it in this case,
        // not the one before.
        btn->setVisible(true);
        // An undefined best means the key is removed from the store, not stored as undefined.
        if (c.best.isUndefined()) store("larkspoonpro").asObject()->remove("best");
        else store("larkspoonpro").set("best", c.best);
        root->overall = c.overall;
        root->checkTotal();
        EXPECT_EQ(btn->hasListener(rt::MouseEvent::MOUSE_DOWN, root.get(), &MainTimeline::submitTotal), c.active)
            << c.overall;
        EXPECT_EQ(btn->visible(), c.active) << c.overall;
    }
}

TEST_F(Leaderboard, ClosingAPanelOfGame42ReturnsToItsFrameExceptFromTheMenu) {
    root->gotoAndStop(Value("over"));
    root->gameMode = 42;
    root->showRes(nullptr);
    // Set again after showRes so closeLeaderboard sees 42 whatever showRes left there; from the
    // over frame it then goes to label g42.
    root->gameMode = 42;
    root->closeLeaderboard(nullptr);
    EXPECT_EQ(root->currentLabel(), "g42");

    // From the menu frame the same close stays on menu.
    root->gotoAndStop(Value("menu"));
    root->gameMode = 42;
    root->closeLeaderboard(nullptr);
    EXPECT_EQ(root->currentLabel(), "menu");
}

TEST_F(Leaderboard, ClosingAPanelOfTheChallengesTotalUpdatesTheChallengesPanel) {
    auto panel = rt::make<rt::MovieClip>();
    panel->setName("mcChallenge");
    int checked = 0;
    // The registered method counts calls; closing under gameMode 200 must call checkTotal on the
    // child named mcChallenge exactly once.
    panel->method("checkTotal", [&](const rt::Args&) {
        ++checked;
        return Value();
    });
    root->addChild(panel);
    root->gameMode = 200;
    root->closeLeaderboard(nullptr);
    EXPECT_EQ(checked, 1);
}

TEST_F(Leaderboard, RateRecordsThatThePlayerRatedAndOpensTheStorePage) {
    std::vector<std::string> opened;
    // The opener records each URL and reports success; it is reset to nullptr before the asserts
    // so later tests get the default back.
    rt::UrlOpener::set([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    root->rate(nullptr);
    root->rate(nullptr);
    rt::UrlOpener::set(nullptr);
    // Both calls open the store page, so rate does not stop after the first, and dontshow is
    // written to disk as 1.
    EXPECT_EQ(opened, std::vector<std::string>(2, rt::NetSettings::instance().storePage));
    EXPECT_EQ(json(onDisk("larkspoonpro").get("dontshow")), "1");
}

TEST_F(Leaderboard, StoreWritersOfThePanels) {
    root->saveNick(Value("Ann"));
    root->saveConsent(Value(1));
    EXPECT_EQ(json(onDisk("larkspoonpro").get("nick")), "\"Ann\"");
    EXPECT_EQ(json(onDisk("larkspoonpro").get("consent")), "1");
    // saveNick writes only the store; root->nick keeps "GUEST".
    EXPECT_EQ(root->nick, "GUEST");  // the panel sets the field itself

    root->saveNames(Value::newArray({Value("A"), Value("B")}));
    EXPECT_EQ(json(onDisk("names").get("customNames")), R"(["A","B"])");
    Value field = root->customNames;
    root->eraseNames();
    EXPECT_EQ(json(onDisk("names").get("customNames")), "[]");
    // eraseNames writes an empty list to disk, yet root->customNames serializes just as it did
    // before the erase.
    EXPECT_EQ(json(root->customNames), json(field));  // the field keeps its own array
}

TEST_F(Leaderboard, PanelMembersAreSafeWithoutTheirPanels) {
    // Each member runs with no event; beyond the few state changes asserted below, the test
    // requires only that none of them fails without its panel.
    root->showNews(nullptr);
    root->openImage(nullptr);
    root->openImage(nullptr);
    // Two openImage calls raise screensOpened only to 1, and btnBrowser is stored as 1.
    EXPECT_EQ(root->screensOpened, 1);
    EXPECT_EQ(json(onDisk("larkspoonpro").get("btnBrowser")), "1");
    root->openPrivacy(nullptr);
    root->openSlots(nullptr);
    root->showFavs(nullptr);
    root->og = 43;
    // showP takes its mode from og, here 43; showProgress below turns the string "25" into
    // gameMode 25.
    root->showP(nullptr);
    EXPECT_EQ(root->gameMode, 43);
    root->showProgress(Value("25"));
    EXPECT_EQ(root->gameMode, 25);
    root->showMulti(nullptr);
    // showMulti sets multiplayer to 1 and stores multiHelp3 as 1; hideMulti sets multiplayer back
    // to 0.
    EXPECT_EQ(root->multiplayer, 1);
    EXPECT_EQ(json(onDisk("larkspoonpro").get("multiHelp3")), "1");
    root->hideMulti(nullptr);
    EXPECT_EQ(root->multiplayer, 0);
    root->gotoAndStop(Value("multi"));  // no round: nothing to book into
    root->gotoAndStop(Value("endChallenge"));
}

TEST_F(Leaderboard, PrivacyButtonTogglesThePanel) {
    // Creates a clip from the "NewBestBanner" symbol and names it mcPrivacy, the child openPrivacy
    // acts on.
    auto privacy = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create("NewBestBanner"));
    privacy->setName("mcPrivacy");
    privacy->gotoAndStop(Value(1));
    root->addChild(privacy);
    root->openPrivacy(nullptr);
    // From frame 1 the button goes to 2, from 2 back to 1, and from any other page, such as frame
    // 5, to 1.
    EXPECT_EQ(privacy->currentFrame(), 2);
    root->openPrivacy(nullptr);
    EXPECT_EQ(privacy->currentFrame(), 1);
    privacy->gotoAndStop(Value(5));  // another page of the panel: the button closes it
    root->openPrivacy(nullptr);
    EXPECT_EQ(privacy->currentFrame(), 1);
}

}  // namespace
}  // namespace lark::test
