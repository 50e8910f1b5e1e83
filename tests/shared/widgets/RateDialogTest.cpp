// The rate panel as the root's `dialog`: Rate goes to the store page through the root and turns to the
// thank-you page; Later and Close only move the panel out of sight. Its buttons act on release.
#include "runtime/net/NetSettings.h"
#include "runtime/net/UrlOpener.h"
#include "shared/widgets/RatePanel.h"
#include "tests/shared/widgets/WidgetFixture.h"

namespace lark::test {
namespace {

class RateDialog : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        rt::UrlOpener::set([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        panel = create<RatePanel>("bc_extra_2098");
        panel->setName("dialog");
        panel->setX(30);
        panel->setY(200);
        root->addChild(panel);
        settle();
    }
    void TearDown() override {
        rt::UrlOpener::set(nullptr);
        WidgetFixture::TearDown();
    }

    std::vector<std::string> opened;
    std::shared_ptr<RatePanel> panel;
};

TEST_F(RateDialog, RateOpensTheStorePageOnReleaseThenThanks) {
    player.frames(3);
    EXPECT_EQ(panel->currentFrame(), RatePanel::kQuestion);
    auto rate = childOf(panel, "btnRate");
    down(rate);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(panel->currentFrame(), RatePanel::kQuestion);
    up(rate);
    EXPECT_EQ(opened, std::vector<std::string>{rt::NetSettings::instance().storePage});
    EXPECT_EQ(json(onDisk("larkspoonpro").get("dontshow")), "1");  // never offered again
    EXPECT_EQ(panel->currentFrame(), RatePanel::kThanks);
    EXPECT_EQ(panel->x(), 30);

    auto close = childOf(panel, "btnClose");
    down(close);
    EXPECT_EQ(panel->x(), 30);
    up(close);
    EXPECT_EQ(panel->x(), RatePanel::OFF_STAGE_X);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->currentFrame(), RatePanel::kThanks);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(RateDialog, LaterMovesThePanelOutOfSightAndRatesNothing) {
    auto later = childOf(panel, "btnLater");
    down(later);
    EXPECT_EQ(panel->x(), 30);
    up(later);
    EXPECT_EQ(panel->x(), RatePanel::OFF_STAGE_X);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->currentFrame(), RatePanel::kQuestion);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(store("larkspoonpro").get("dontshow").isUndefined());
}

TEST_F(RateDialog, APanelOutsideTheRootsDialogMovesTheRootsDialog) {
    // Closing always moves the root's `dialog`, whichever panel was pressed.
    auto other = create<RatePanel>("bc_extra_2098");
    root->addChild(other);
    settle();
    other->closeMe();
    EXPECT_EQ(panel->x(), RatePanel::OFF_STAGE_X);
    EXPECT_EQ(other->x(), 0);
}

}  // namespace
}  // namespace lark::test
