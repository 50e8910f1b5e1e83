// The shell's small clips: the update notice, the quit, about and rate buttons, and the animations.
#include <algorithm>

#include "tests/menus/SettingsFixture.h"

namespace lark::test {
namespace {

using rt::Value;

class ShellClips : public SettingsFixture {
public:
    // Creates `symbol` from the registry, names it "probe" so `player.press("probe")` can reach
    // it, and adds it to the root. A symbol that does not give a MovieClip fails the expectation
    // and returns null. Pending scripts are flushed at once, so whatever the clip's first-frame
    // script sets is in place before the test looks.
    rt::MovieClipPtr make(const std::string& symbol) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create(symbol));
        EXPECT_NE(clip, nullptr) << symbol;
        if (clip) {
            clip->setName("probe");
            root->addChild(clip);
            rt::MovieClip::flushPendingScripts();
        }
        return clip;
    }
};

// The notice hides only on release, not on press. It is parked at x 3000 and its seen flag
// "mcUpdate115" is written as 1 to the "larkspoonpro" store.
TEST_F(ShellClips, TheUpdateNoticeShowsOnceAndClosesOnRelease) {
    bootToMenu();
    ASSERT_TRUE(visible("mcUpdate"));
    pressDown("mcUpdate.btnLater");
    EXPECT_TRUE(visible("mcUpdate"));  // not on press
    rt::Point p = player.centreOf("mcUpdate.btnLater");
    player.up(p.x, p.y);
    EXPECT_FALSE(visible("mcUpdate"));
    EXPECT_EQ(player.read("mcUpdate.x").toNumber(), 3000);
    EXPECT_EQ(onDiskValue("larkspoonpro", "mcUpdate115").toNumber(), 1);
    // Leaving the menu's label does not bring the closed notice back.
    root->gotoAndStop(Value("exitMenu"));
    EXPECT_FALSE(visible("mcUpdate"));
}

TEST_F(ShellClips, TheAboutButtonOpensTheSettingsPanelsAboutPage) {
    bootToMenu();
    auto about = make("KopieSymbol182_129");
    // Presses the clip that `make` named "probe".
    player.press("probe");
    EXPECT_EQ(player.read("mcPrivacy.currentLabel").toString(), "about");
    // The menu's settings button then closes the panel.
    root->openPrivacy(nullptr);
    // Frame 1 of mcPrivacy is its closed state.
    EXPECT_EQ(frameOf("mcPrivacy"), 1);
}

TEST_F(ShellClips, TheQuitButtonChangesNothing) {
    bootToMenu();
    make("KopieSymbol178_141");
    player.press("probe");
    // The root stays on the "menu" label and still on the stage.
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_TRUE(root->onStage());
}

TEST_F(ShellClips, TheRateButtonIsOfferedUntilThePlayerHasRated) {
    bootToMenu();
    auto rate = make("KopieSymbol89_186");
    EXPECT_TRUE(rate->visible());
    player.press("probe");
    EXPECT_FALSE(rate->visible());
    // A press opens the store page exactly once, hides the button and stores "dontshow" as 1.
    EXPECT_EQ(opened, std::vector<std::string>{rt::NetSettings::instance().storePage});
    EXPECT_EQ(onDiskValue("larkspoonpro", "dontshow").toNumber(), 1);
    root->removeChild(rate);
    // A fresh instance reads that flag and starts hidden.
    auto again = make("KopieSymbol89_186");
    EXPECT_FALSE(again->visible());
}

TEST_F(ShellClips, AnimationsRestOrLoopAsTheirScriptsSay) {
    bootToMenu();
    struct Case {
        const char* symbol;
        bool restsOnFrameOne;
        int last;
    };
    for (const Case& c : {Case{"Symbol103_4", true, 20}, Case{"scaler_312", true, 20},
                          Case{"scalercopy_320", false, 20}, Case{"preloaderr_77", false, 25},
                          Case{"preloaderr_82", false, 25}}) {
        SCOPED_TRACE(c.symbol);
        auto clip = make(c.symbol);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->totalFrames(), c.last);
        // Five frames pass with no play call: a clip that rests is still on frame 1 and is started
        // by hand, while the others are already looping.
        player.frames(5);
        if (c.restsOnFrameOne) {
            EXPECT_EQ(clip->currentFrame(), 1);
            clip->play();
        }
        // Once playing, the loop runs on to its last frame, whose script sends it back to frame 2 at once:
        // frames 2 to last - 1 are shown in turn, frame 1 never again.
        player.frames(c.last);
        // Over 3 × last frames each step is either +1 or the jump from last - 1 to 2. With last
        // 20, the clip runs 2, 3, …, 19, 2, so the lowest frame is 2 and the highest 19.
        int previous = clip->currentFrame(), lowest = previous, highest = previous;
        for (int i = 0; i < 3 * c.last; ++i) {
            player.frames(1);
            int now = clip->currentFrame();
            EXPECT_TRUE(now == previous + 1 || (previous == c.last - 1 && now == 2)) << previous << " -> " << now;
            lowest = std::min(lowest, now);
            highest = std::max(highest, now);
            previous = now;
        }
        EXPECT_EQ(lowest, 2);
        EXPECT_EQ(highest, c.last - 1);
        root->removeChild(clip);
    }
    // Symbol103_4 carries the menu's btnChall button as a child.
    EXPECT_NE(make("Symbol103_4")->getChildByName("btnChall"), nullptr);
    for (const char* still : {"Symbol22kopie3sss_13", "Symbol3copy4_60", "humbanils_76"}) {
        // These clips stay stopped on frame 1 after three frames.
        auto clip = make(still);
        player.frames(3);
        EXPECT_EQ(clip->currentFrame(), 1) << still;
        EXPECT_FALSE(clip->isPlaying()) << still;
        root->removeChild(clip);
    }
}

}  // namespace
}  // namespace lark::test
