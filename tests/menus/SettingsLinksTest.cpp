// The buttons that arm themselves on the settings panel's pages: the outside links, the notes pages'
// next button and the rate buttons.
#include "menus/RateButton.h"
#include "menus/SettingsPanel.h"
#include "tests/menus/SettingsFixture.h"

namespace lark::test {
namespace {

using rt::Value;

// Adds one helper that jumps the settings panel straight to a labelled page, skipping the main
// page and its buttons.
class SettingsLinks : public SettingsFixture {
public:
    void openPage(const char* label) {
        // ASSERT_EQ returns only from this helper, so after a failed jump the calling test still
        // runs on, with the failure recorded.
        root->clip("mcPrivacy")->gotoAndStop(Value(label));
        ASSERT_EQ(player.read("mcPrivacy.currentLabel").toString(), label);
    }
};

TEST_F(SettingsLinks, EachLinkOpensItsAddressOnPress) {
    bootToMenu();
    auto& links = rt::NetSettings::instance();
    // These addresses are set before the about page is entered, so the buttons compare against the
    // values they open at press time.
    links.socialPage = "https://social.test/thelarkspoon";
    links.photoPage = "https://photos.test/larkspoonpro/";
    links.privacyPage = "https://larkspoon.test/privacy/";
    links.developerPage = "https://apps.test/store/apps/dev?id=tamberlink";
    links.storeSearchPage = "https://retail.test/s?rh=brand";
    openPage("about");
    struct Case {
        const char* button;
        Value amazon;
        std::string expected;
    };
    // The three btnApps cases show that amazon as the number 0 or the text "0" leads to the
    // developer page, and 1 leads to the store search page.
    for (const Case& c : {Case{"btnSocial", Value(0), links.socialPage}, Case{"btnPhotos", Value(0), links.photoPage},
                          Case{"btnPrivacyPage", Value(0), links.privacyPage},
                          Case{"btnApps", Value(0), links.developerPage},
                          Case{"btnApps", Value("0"), links.developerPage},
                          Case{"btnApps", Value(1), links.storeSearchPage}}) {
        root->amazon = c.amazon;
        opened.clear();
        // The pointer stays down, so the address must be opened by the press alone.
        pressDown(std::string("mcPrivacy.") + c.button);
        EXPECT_EQ(opened, std::vector<std::string>{c.expected}) << c.button;
        // The release happens away from the button, and the size check shows that it opens no
        // second address.
        player.up(0, 0);
        EXPECT_EQ(opened.size(), 1u) << "the release opens nothing more";
        // Opening a link leaves the panel on the about page.
        EXPECT_EQ(player.read("mcPrivacy.currentLabel").toString(), "about");
    }
}

TEST_F(SettingsLinks, TheNotesPagesFormARingToTheLastFrame) {
    bootToMenu();
    player.press("btnPrivacy");
    player.press("mcPrivacy.btnNews");
    auto panel = root->clip("mcPrivacy");
    // The notes frame is kept so the test can check that the ring wraps back to it.
    int notes = panel->currentFrame();
    ASSERT_EQ(panel->currentLabel(), "notes");
    ASSERT_LT(notes, panel->totalFrames());
    // Each next press moves one frame forward up to the panel's last frame, and one more press
    // returns to the notes frame.
    for (int f = notes + 1; f <= panel->totalFrames(); ++f) {
        player.press("mcPrivacy.btnNext");
        EXPECT_EQ(panel->currentFrame(), f);
    }
    player.press("mcPrivacy.btnNext");
    EXPECT_EQ(panel->currentFrame(), notes);
    // Its "about" button leads to the about page.
    player.press("mcPrivacy.btnAboutLink");
    EXPECT_EQ(panel->currentLabel(), "about");
}

TEST_F(SettingsLinks, TheRateButtonOpensTheReviewPageOnceAndStaysHiddenAfterwards) {
    bootToMenu();
    player.press("btnPrivacy");
    ASSERT_TRUE(visible("mcPrivacy.btnRate"));
    ASSERT_EQ(frameOf("mcPrivacy.btnRate"), RateButton::kOffer);
    // The press alone opens the review page, moves the button to its pressed frame and writes
    // dontshow = 1 to the file straight away.
    pressDown("mcPrivacy.btnRate");
    EXPECT_EQ(opened, std::vector<std::string>{rt::NetSettings::instance().storePage});
    EXPECT_EQ(frameOf("mcPrivacy.btnRate"), RateButton::kPressed);
    EXPECT_EQ(onDiskValue("larkspoonpro", "dontshow").toNumber(), 1);
    player.up(0, 0);

    // The next visit of the page, also in a new run, has no rate button.
    root->clip("mcPrivacy")->gotoAndStop(Value(SettingsPanel::kClosed));
    // Closing and reopening the main page makes its buttons arm themselves again, and with
    // dontshow set the rate button stays hidden.
    root->clip("mcPrivacy")->gotoAndStop(Value(SettingsPanel::kMainPage));
    EXPECT_FALSE(visible("mcPrivacy.btnRate"));
    // The new run sees only the copied files, so the hidden button must come from what was written
    // to disk.
    restartAfterKill();
    root->clip("mcPrivacy")->gotoAndStop(Value(SettingsPanel::kMainPage));
    EXPECT_FALSE(visible("mcPrivacy.btnRate"));
    openPage("about");
    // The about page's rate button reads the same dontshow key.
    EXPECT_FALSE(visible("mcPrivacy.btnRateApp"));
}

TEST_F(SettingsLinks, TheAboutPagesRateButtonHidesItselfWhenPressed) {
    bootToMenu();
    openPage("about");
    ASSERT_TRUE(visible("mcPrivacy.btnRateApp"));
    // A full press, down and up, both opens the page and hides the button.
    player.press("mcPrivacy.btnRateApp");
    EXPECT_EQ(opened, std::vector<std::string>{rt::NetSettings::instance().storePage});
    EXPECT_FALSE(visible("mcPrivacy.btnRateApp"));
    EXPECT_EQ(onDiskValue("larkspoonpro", "dontshow").toNumber(), 1);
}

}  // namespace
}  // namespace lark::test
