// The bottom menu bar: its layout from the stage size, and its three buttons reaching the root by name
// (labels let presses through; the strip above does nothing).
#include "runtime/net/NetSettings.h"
#include "runtime/net/UrlOpener.h"
#include "shared/widgets/BottomMenuBar.h"
#include "tests/shared/widgets/WidgetFixture.h"

namespace lark::test {
namespace {

class MenuBar : public WidgetFixture {
protected:
    std::shared_ptr<BottomMenuBar> bar = nullptr;
    rt::DisplayObjectPtr at(const char* name) const { return bar->getChildByName(name); }
};

TEST_F(MenuBar, LaysItselfOutAlongTheBottomOfTheStage) {
    struct Case {
        double w, h;
    };
    for (const Case& c : {Case{400, 700}, Case{320, 480}}) {
        SCOPED_TRACE(c.w);
        auto stage = rt::make<rt::Stage>(c.w, c.h);
        bar = create<BottomMenuBar>("Meny");
        stage->addChild(bar);
        rt::MovieClip::flushPendingScripts();

        const double third = c.w / 3;
        const double xs[] = {0, third + 1, 2 * third + 2};  // one pixel between neighbours
        const char* buttons[] = {"btn1", "btn2", "btn3"};
        const char* labels[] = {"btn_more", "btn_rate", "btn_quit"};
        for (int i = 0; i < 3; ++i) {
            auto b = at(buttons[i]);
            EXPECT_NEAR(b->width(), third, 1e-9);
            EXPECT_NEAR(b->x(), xs[i], 1e-9);
            EXPECT_NEAR(b->y() + b->height(), c.h, 1e-9);
            auto l = at(labels[i]);
            EXPECT_NEAR(l->x(), b->x() + b->width() / 2, 1e-9);
            EXPECT_NEAR(l->y(), b->y() + b->height() / 2, 1e-9);
            EXPECT_FALSE(l->mouseEnabled());
        }
        auto btn1 = at("btn1"), strip = at("btnOur"), bc = at("bc");
        EXPECT_NEAR(strip->width(), c.w, 1e-9);
        EXPECT_EQ(strip->x(), 0);
        EXPECT_NEAR(strip->y(), btn1->y() - strip->height() - 1, 1e-9);
        EXPECT_NEAR(bc->width(), c.w, 1e-9);
        EXPECT_NEAR(bc->height(), btn1->height() + strip->height(), 1e-9);
        EXPECT_NEAR(bc->y(), strip->y() - 1, 1e-9);
        EXPECT_NEAR(at("btn_moreOur")->x(), c.w / 2, 1e-9);
        EXPECT_NEAR(at("btn_moreOur")->y(), strip->y() + strip->height() / 2, 1e-9);
        // Readable and easy to hit.
        EXPECT_GE(btn1->height(), 40);
    }
    // On the narrow stage the buttons are about 106.7 wide, at about 107.7 and 215.3.
    EXPECT_NEAR(at("btn2")->x(), 107.67, 0.01);
    EXPECT_NEAR(at("btn3")->x(), 215.33, 0.01);
}

// A root that records the members the bar calls, with the pressed object.
class ButtonsReachTheRoot : public MenuBar {
protected:
    void SetUp() override {
        MenuBar::SetUp();
        fakeRoot = std::make_shared<RecordingClip>(log);
        for (const char* m : {"showMoreGames", "rate", "exitApp"})
            fakeRoot->record(m,
                             [m](const rt::Args& a) { return std::string(m) + " " + a.at(0).get("name").toString(); });
        bar = create<BottomMenuBar>("Meny");
        fakeRoot->addChild(bar);
        player.stage()->addChild(fakeRoot);
        settle();
    }
    std::vector<std::string> log;
    std::shared_ptr<RecordingClip> fakeRoot;
};

TEST_F(ButtonsReachTheRoot, EachButtonCallsItsRootMemberOnThePress) {
    const std::pair<const char*, const char*> cases[] = {
        {"btn1", "showMoreGames btn1"},
        {"btn2", "rate btn2"},
        {"btn3", "exitApp btn3"},
        // A tap on a label reaches the button under it.
        {"btn_more", "showMoreGames btn1"},
        {"btn_rate", "rate btn2"},
        {"btn_quit", "exitApp btn3"},
    };
    for (const auto& [pressed, call] : cases) {
        log.clear();
        down(at(pressed));
        EXPECT_EQ(log, std::vector<std::string>{call}) << pressed;
        player.up(0, 0);
    }
}

TEST_F(ButtonsReachTheRoot, TheStripAndItsLabelDoNothing) {
    press(at("btnOur"));
    press(at("btn_moreOur"));
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuBar, OnTheShellsRootRateOpensTheStorePageAndTheOthersDoNothing) {
    std::vector<std::string> opened;
    rt::UrlOpener::set([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    bar = create<BottomMenuBar>("Meny");
    root->addChild(bar);
    settle();
    press(at("btn1"));
    press(at("btn3"));  // the root has no exitApp
    EXPECT_TRUE(opened.empty());
    press(at("btn2"));
    rt::UrlOpener::set(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{rt::NetSettings::instance().storePage});
    EXPECT_EQ(json(onDisk("larkspoonpro").get("dontshow")), "1");
}

}  // namespace
}  // namespace lark::test
