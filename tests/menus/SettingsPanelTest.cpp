// The settings panel: its pages, the hand-offs of the main page, the five switches, the end sounds and the
// 22 languages, and that every choice survives the program being killed right after it.
#include "menus/SettingsPanel.h"
#include "tests/menus/SettingsFixture.h"

namespace lark::test {
namespace {

using rt::Value;
using Panel = lark::SettingsPanel;

// The fixture's name hides lark::SettingsPanel in this scope, which is why the panel type is
// reached as Panel or with its full name.
class SettingsPanel : public SettingsFixture {
public:
    void openMain() {
        // A panel left open by an earlier step is closed first: btnPrivacy is a toggle, and the
        // open panel covers it.
        if (frameOf("mcPrivacy") != Panel::kClosed) root->clip("mcPrivacy")->gotoAndStop(Value(Panel::kClosed));
        player.press("btnPrivacy");
        ASSERT_EQ(frameOf("mcPrivacy"), Panel::kMainPage);
    }
    void openSettings() {
        openMain();
        player.press("mcPrivacy.btnSettings");
        ASSERT_EQ(player.read("mcPrivacy.currentLabel").toString(), "settings");
    }
    // The language is read from the myLang store's data, not from the panel.
    Value language() { return root->myLang->dataValue().get("currentLang"); }
};

TEST_F(SettingsPanel, TheMenuButtonTogglesThePanelAndEveryCloseButtonClosesItWhole) {
    bootToMenu();
    EXPECT_EQ(frameOf("mcPrivacy"), Panel::kClosed);
    player.press("btnPrivacy");
    EXPECT_EQ(frameOf("mcPrivacy"), Panel::kMainPage);
    // The open panel covers the menu button; the shell's toggle closes it.
    root->openPrivacy(nullptr);
    EXPECT_EQ(frameOf("mcPrivacy"), Panel::kClosed);

    struct Case {
        const char* page;   // main-page button that leads to the page ("" for the main page itself)
        const char* close;  // the close button pressed there
    };
    // The main page has two close buttons and each subpage uses btnClose3. Every one of them goes
    // to kClosed, not back to the main page.
    for (const Case& c : {Case{"", "btnClose"}, Case{"", "btnClose2"}, Case{"btnSettings", "btnClose3"},
                          Case{"btnAbout", "btnClose3"}, Case{"btnNews", "btnClose3"}}) {
        openMain();
        if (*c.page) {
            player.press(std::string("mcPrivacy.") + c.page);
            // Every subpage lies on a frame after kMainPage.
            EXPECT_GT(frameOf("mcPrivacy"), Panel::kMainPage) << c.page;
        }
        // Close buttons act on press, so the pointer is kept down while the frame is checked.
        pressDown(std::string("mcPrivacy.") + c.close);
        EXPECT_EQ(frameOf("mcPrivacy"), Panel::kClosed) << c.page << " " << c.close;
        player.up(0, 0);
    }
    // From the about page the menu button closes the panel as well.
    openMain();
    player.press("mcPrivacy.btnAbout");
    root->openPrivacy(nullptr);
    EXPECT_EQ(frameOf("mcPrivacy"), Panel::kClosed);
}

TEST_F(SettingsPanel, TheMainPageHandsOffToTheOtherPanelsAndCloses) {
    bootToMenu();
    openMain();
    // btnRes100 sets gameMode to 100 and closes the panel. A leaderboard it may open is closed so
    // that the menu is back for the next hand-off.
    player.press("mcPrivacy.btnRes100");
    EXPECT_EQ(root->gameMode, 100);
    EXPECT_EQ(frameOf("mcPrivacy"), Panel::kClosed);
    if (root->leader) root->closeLeaderboard(nullptr);
    ASSERT_EQ(root->currentLabel(), "menu");

    openMain();
    // btnImage opens the gallery once, stores btnBrowser = 1 and closes the panel.
    player.press("mcPrivacy.btnImage");
    EXPECT_EQ(root->screensOpened, 1);
    EXPECT_EQ(store("btnBrowser").toNumber(), 1);
    EXPECT_EQ(frameOf("mcPrivacy"), Panel::kClosed);
    // The counter is reset and exitMenu brings the menu back before the next hand-off.
    root->screensOpened = 0;
    root->gotoAndStop(Value("exitMenu"));
    ASSERT_EQ(root->currentLabel(), "menu");

    // The statistics button opens the news panel without the news marker, which only the shell's own news
    // button sets.
    EXPECT_TRUE(store("news").isNullish());
    openMain();
    player.press("mcPrivacy.btnStats");
    EXPECT_EQ(frameOf("mcPrivacy"), Panel::kClosed);
    EXPECT_TRUE(store("news").isNullish());
    if (auto news = root->clip("news")) {
        // The news panel opened on its second frame; it is put back to frame 1 afterwards.
        EXPECT_EQ(news->currentFrame(), 2);
        news->gotoAndStop(Value(1));
    }

    openMain();
    auto challenges = root->clip("mcChallenge");
    ASSERT_NE(challenges, nullptr);
    // The challenges panel is hidden and btnChall is put on frame 2 first, so the press can be
    // seen both showing the panel and resetting the button to frame 1.
    challenges->setVisible(false);
    root->clip("btnChall")->gotoAndStop(Value(2));
    player.press("mcPrivacy.btnChal");
    EXPECT_TRUE(challenges->visible());
    EXPECT_EQ(frameOf("btnChall"), 1);
    EXPECT_EQ(frameOf("mcPrivacy"), Panel::kClosed);
    // The store checks run only when the challenges panel carries a sopic store; clickedNew must
    // be 1 in memory and on disk.
    if (auto sopic = challenges->get("sopic").as<rt::SharedObject>()) {
        EXPECT_EQ(sopic->dataValue().get("clickedNew").toNumber(), 1);
        EXPECT_EQ(onDiskValue(sopic->name(), "clickedNew").toNumber(), 1);
    }
}

// One row per switch: the control on the settings page, the store key it flips, and the key's
// value at boot.
struct Switch {
    const char* control;
    const char* key;
    double atBoot;  // the shell's default
};

TEST_F(SettingsPanel, EachSwitchFlipsItsKeyAndWritesItOutAtOnce) {
    bootToMenu();
    openSettings();
    for (const Switch& s : {Switch{"btnPoints", "autoSubmit", 1}, Switch{"btnHow", "setHow", 1},
                            Switch{"btnChal", "setChal", 1}, Switch{"btnScreen", "setScreen", 2},
                            Switch{"btnScoring", "scoring", 2}}) {
        std::string path = std::string("mcPrivacy.") + s.control;
        SCOPED_TRACE(path);
        ASSERT_EQ(store(s.key).toNumber(), s.atBoot);
        EXPECT_EQ(frameOf(path), s.atBoot);  // frame 1 on (1), frame 2 off (2)
        int before = writes["larkspoonpro"];
        pressDown(path);
        // The value 3 - v swaps 1 and 2. For example, btnScreen starts at 2, so one press shows
        // frame 1 and stores 1.
        EXPECT_EQ(frameOf(path), 3 - s.atBoot);
        EXPECT_EQ(store(s.key).toNumber(), 3 - s.atBoot);
        EXPECT_EQ(onDiskValue("larkspoonpro", s.key).toNumber(), 3 - s.atBoot);
        // Each flip writes the larkspoonpro store exactly once, on the press itself.
        EXPECT_EQ(writes["larkspoonpro"], before + 1);
        player.up(0, 0);
        // A second full press flips the switch back, both on screen and on disk.
        player.press(path);
        EXPECT_EQ(frameOf(path), s.atBoot);
        EXPECT_EQ(onDiskValue("larkspoonpro", s.key).toNumber(), s.atBoot);
    }
}

TEST_F(SettingsPanel, ASwitchTakesItsStateFromWhatItShowsAndStoredOffShowsOff) {
    bootToMenu({{"larkspoonpro", R"({"setHow": 2, "setChal": "2"})"}});
    openSettings();
    EXPECT_EQ(frameOf("mcPrivacy.btnHow"), Panel::kOff);
    EXPECT_EQ(frameOf("mcPrivacy.btnChal"), Panel::kOff);  // a text "2" counts as 2
    EXPECT_EQ(frameOf("mcPrivacy.btnPoints"), Panel::kOn);
    // The store changed behind the page's back: the press follows the control, not the store.
    root->sopic->dataValue().set("autoSubmit", Value(2));
    player.press("mcPrivacy.btnPoints");
    EXPECT_EQ(frameOf("mcPrivacy.btnPoints"), Panel::kOff);
    EXPECT_EQ(store("autoSubmit").toNumber(), 2);
}

TEST_F(SettingsPanel, TheChallengesSwitchShowsAndHidesTheMenuButtonAtOnce) {
    bootToMenu();
    ASSERT_TRUE(visible("btnChall"));
    openSettings();
    // Each press shows or hides the menu's challenges button at once. The third press leaves the
    // setting off for the exitMenu check.
    player.press("mcPrivacy.btnChal");
    EXPECT_FALSE(visible("btnChall"));
    player.press("mcPrivacy.btnChal");
    EXPECT_TRUE(visible("btnChall"));
    player.press("mcPrivacy.btnChal");
    // The menu hides it each time it is shown while the setting is off.
    root->gotoAndStop(Value("exitMenu"));
    EXPECT_FALSE(visible("btnChall"));
}

TEST_F(SettingsPanel, TheGallerySwitchOpensTheGalleryOnlyWhenTheMenuIsShownNext) {
    bootToMenu();
    openSettings();
    // Turning the gallery switch on (2 to 1) opens nothing yet; only the next entry into the menu
    // opens the gallery, once.
    player.press("mcPrivacy.btnScreen");
    EXPECT_EQ(store("setScreen").toNumber(), 1);
    EXPECT_EQ(root->screensOpened, 0);
    root->gotoAndStop(Value("exitMenu"));
    EXPECT_EQ(root->screensOpened, 1);
}

TEST_F(SettingsPanel, AnEndSoundIsChosenStoredWrittenOutAndPreviewed) {
    bootToMenu();
    openSettings();
    EXPECT_EQ(frameOf("mcPrivacy.s1"), Panel::kSoundChosen);
    EXPECT_EQ(frameOf("mcPrivacy.s2"), Panel::kSoundOff);
    EXPECT_EQ(frameOf("mcPrivacy.s3"), Panel::kSoundOff);
    // The order 3, 2, 1 makes each press move the mark away from an earlier choice. stopAll
    // empties the mixer so that channelCount counts only the preview.
    for (int n : {3, 2, 1}) {
        std::string pressed = "mcPrivacy.s" + std::to_string(n);
        rt::SoundMixer::stopAll();
        pressDown(pressed);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(frameOf("mcPrivacy.s" + std::to_string(k)), k == n ? Panel::kSoundChosen : Panel::kSoundOff)
                << n << " " << k;
        EXPECT_EQ(store("goversound").toNumber(), n);
        EXPECT_EQ(onDiskValue("larkspoonpro", "goversound").toNumber(), n);
        EXPECT_EQ(rt::SoundMixer::channelCount(), 1u) << "a preview of sound " << n;
        player.up(0, 0);
    }
}

TEST_F(SettingsPanel, WithSoundMutedTheChoiceIsStoredWithoutAPreview) {
    // With mute set to 1 the choice is still stored and written, but no channel plays.
    bootToMenu({{"larkspoonpro", R"({"mute": 1})"}});
    openSettings();
    rt::SoundMixer::stopAll();
    player.press("mcPrivacy.s2");
    EXPECT_EQ(onDiskValue("larkspoonpro", "goversound").toNumber(), 2);
    EXPECT_EQ(rt::SoundMixer::channelCount(), 0u);
}

TEST_F(SettingsPanel, ThePageMarksTheStoredLanguageAndEachChoiceIsWrittenOut) {
    bootToMenu({{"language", R"({"currentLang": 7})"}});
    openSettings();
    auto panel = std::dynamic_pointer_cast<lark::SettingsPanel>(root->clip("mcPrivacy"));
    ASSERT_NE(panel, nullptr);
    // The panel holds 22 languages, and its currentLang comes from the stored value 7.
    EXPECT_EQ(panel->tot, 22);
    EXPECT_EQ(panel->currentLang, 7);
    for (int n = 1; n <= 22; ++n)
        EXPECT_EQ(frameOf("mcPrivacy.btn" + std::to_string(n)), n == 7 ? Panel::kLanguageChosen : Panel::kLanguageOff)
            << n;

    // Going down from 22, each pressed button becomes chosen and the one chosen just before (n +
    // 1) turns off. For n = 22 the earlier mark was 7, so button 1 is checked instead, and it is
    // already off.
    for (int n = 22; n >= 1; --n) {
        std::string button = "mcPrivacy.btn" + std::to_string(n);
        pressDown(button);
        EXPECT_EQ(language().toNumber(), n);
        EXPECT_EQ(onDiskValue("language", "currentLang").toNumber(), n);
        EXPECT_EQ(frameOf(button), Panel::kLanguageChosen);
        EXPECT_EQ(frameOf("mcPrivacy.btn" + std::to_string(n == 22 ? 1 : n + 1)), Panel::kLanguageOff);
        player.up(0, 0);
    }
    // Choosing the language already marked writes it again.
    int before = writes["language"];
    player.press("mcPrivacy.btn1");
    EXPECT_EQ(writes["language"], before + 1);
    EXPECT_EQ(language().toNumber(), 1);
}

TEST_F(SettingsPanel, EveryChoiceSurvivesAKillRightAfterIt) {
    bootToMenu();
    openSettings();
    // Each switch flips from its boot value: autoSubmit, setHow and setChal go 1 to 2, while
    // setScreen and scoring go 2 to 1. Sound 3 and language 19 are chosen after that.
    for (const char* control : {"btnPoints", "btnHow", "btnChal", "btnScreen", "btnScoring"})
        player.press(std::string("mcPrivacy.") + control);
    player.press("mcPrivacy.s3");
    player.press("mcPrivacy.btn19");

    // The new run reads only the files as they were on disk, with no write at exit.
    restartAfterKill();
    EXPECT_EQ(store("autoSubmit").toNumber(), 2);
    EXPECT_EQ(store("setHow").toNumber(), 2);
    EXPECT_EQ(store("setChal").toNumber(), 2);
    EXPECT_EQ(store("setScreen").toNumber(), 1);
    EXPECT_EQ(store("scoring").toNumber(), 1);
    EXPECT_EQ(store("goversound").toNumber(), 3);
    EXPECT_EQ(language().toNumber(), 19);
    // The new run shows them: the menu hides the challenges button and opens the gallery ...
    EXPECT_FALSE(visible("btnChall"));
    EXPECT_EQ(root->screensOpened, 1);
    // ... and the settings page shows every choice.
    root->clip("mcPrivacy")->gotoAndStop(Value("settings"));
    EXPECT_EQ(frameOf("mcPrivacy.btnPoints"), Panel::kOff);
    EXPECT_EQ(frameOf("mcPrivacy.btnHow"), Panel::kOff);
    EXPECT_EQ(frameOf("mcPrivacy.btnChal"), Panel::kOff);
    EXPECT_EQ(frameOf("mcPrivacy.btnScreen"), Panel::kOn);
    EXPECT_EQ(frameOf("mcPrivacy.btnScoring"), Panel::kOn);
    EXPECT_EQ(frameOf("mcPrivacy.s3"), Panel::kSoundChosen);
    EXPECT_EQ(frameOf("mcPrivacy.s1"), Panel::kSoundOff);
    EXPECT_EQ(frameOf("mcPrivacy.btn19"), Panel::kLanguageChosen);
    EXPECT_EQ(frameOf("mcPrivacy.btn1"), Panel::kLanguageOff);
}

TEST_F(SettingsPanel, TheResultScreenHasThePanelClosed) {
    bootToMenu({{"larkspoonpro", R"({"autoSubmit": 2})"}});  // no submission page over the screen
    root->gameMode = 12;
    root->score = 10;
    // Entering the over frame builds the result screen. The panel there must start closed, and its
    // btnClose3 must still close it from the settings page.
    root->gotoAndStop(Value("over"));
    ASSERT_NE(root->clip("mcPrivacy"), nullptr);
    EXPECT_EQ(frameOf("mcPrivacy"), Panel::kClosed);
    root->clip("mcPrivacy")->gotoAndStop(Value("settings"));
    player.press("mcPrivacy.btnClose3");
    EXPECT_EQ(frameOf("mcPrivacy"), Panel::kClosed);
}

}  // namespace
}  // namespace lark::test
