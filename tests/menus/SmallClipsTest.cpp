// The small clips of the help pages and of the menu's panels.
#include "menus/FavouritesPanel.h"
#include "menus/SplashAnimation.h"
#include "menus/TraceDemoAnimation.h"
#include "menus/TwoPartHelpAnimation.h"
#include "tests/menus/MenuFixture.h"

namespace lark::test {
namespace {

using SmallClips = MenuFixture;

// Unlike the ShellClips fixture's make, this gives the clip no name and does not flush pending
// scripts. Tests therefore advance the player before checking frame state.
rt::MovieClipPtr make(MenuFixture& f, const std::string& symbol) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create(symbol));
    EXPECT_NE(clip, nullptr) << symbol;
    if (clip) f.root->addChild(clip);
    return clip;
}

TEST_F(SmallClips, TheDemonstrationDrawsItsTraceAndDropsItAtTheEnd) {
    bootToMenu();
    auto demo = std::dynamic_pointer_cast<TraceDemoAnimation>(make(*this, "Symbol80_223"));
    ASSERT_NE(demo, nullptr);
    // One frame lets the demo create its trace sprite `spr`, which must be its topmost child.
    player.frames(1);
    ASSERT_NE(demo->spr, nullptr);
    EXPECT_EQ(demo->getChildAt(demo->numChildren() - 1), demo->spr);
    // The markers c1, c4 and c7 start on frames 2, 3 and 4.
    EXPECT_EQ(demo->child<rt::MovieClip>("c1")->currentFrame(), 2);
    EXPECT_EQ(demo->child<rt::MovieClip>("c4")->currentFrame(), 3);
    EXPECT_EQ(demo->child<rt::MovieClip>("c7")->currentFrame(), 4);
    auto first = demo->spr;
    while (demo->currentFrame() < 60) player.frames(1);
    EXPECT_GT(first->getBounds(demo.get()).width, 40);  // the trace reaches the marker's later places
    while (demo->currentFrame() != TraceDemoAnimation::kLast) player.frames(1);
    EXPECT_EQ(demo->spr, nullptr);
    EXPECT_EQ(first->parent(), nullptr);
    player.frames(1);  // the loop starts a new trace
    ASSERT_NE(demo->spr, nullptr);
    EXPECT_NE(demo->spr, first);
}

TEST_F(SmallClips, AnimationsRestWhereTheirScriptsSay) {
    bootToMenu();
    auto twoParts = make(*this, "Symbol58_288");
    player.frames(3);
    // Three frames in, the clip rests on kResting. Playing from the second part's start returns it
    // there, stopped, within 36 frames.
    EXPECT_EQ(twoParts->currentFrame(), TwoPartHelpAnimation::kResting);
    twoParts->gotoAndPlay(rt::Value(TwoPartHelpAnimation::kSecondPartStart));
    player.frames(36);
    EXPECT_EQ(twoParts->currentFrame(), TwoPartHelpAnimation::kResting);
    EXPECT_FALSE(twoParts->isPlaying());

    auto bridge = make(*this, "OOOBridgecopy_248");
    player.frames(60);
    // The bridge runs once and stops on frame 51 within 60 frames.
    EXPECT_EQ(bridge->currentFrame(), 51);
    EXPECT_FALSE(bridge->isPlaying());

    for (const char* still : {"Mark_237", "Symbol59copy6_224"}) {
        auto clip = make(*this, still);
        player.frames(3);
        EXPECT_EQ(clip->currentFrame(), 1) << still;
    }
}

TEST_F(SmallClips, TheSplashSendsTheRootToTheMenuAtItsFrame97) {
    boot();
    player.frames(2);
    // The root's frame 2 holds the splash. The root leaves that frame only when the splash's
    // script sends it to "menu" on the splash's last frame.
    ASSERT_EQ(root->currentFrame(), 2);
    auto splash = root->clip("splash");
    ASSERT_NE(splash, nullptr);
    while (root->currentFrame() == 2) player.frames(1);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(splash->currentFrame(), SplashAnimation::kLast);
}

TEST_F(SmallClips, TheFavouritesPanelOpensItsStoreWithTwoGroupsOfDefaults) {
    // A store with the first five slots but not the last two gets those two, with one flush.
    bootToMenu({{"slotss", R"({"s1": 4, "s2": 0, "s3": 0, "s4": 0, "s5": 9})"}});
    auto panel = std::dynamic_pointer_cast<FavouritesPanel>(root->clip("mcSlots"));
    ASSERT_NE(panel, nullptr);
    // The panel may save, and its store keeps s1 as 4 while s6 and s7 are added as 0.
    EXPECT_TRUE(panel->allowSave);
    rt::Value data = panel->slots->dataValue();
    EXPECT_EQ(data.get("s1").toNumber(), 4);
    EXPECT_EQ(data.get("s6").toNumber(), 0);
    EXPECT_EQ(data.get("s7").toNumber(), 0);
    // The on-disk text already holds "s7":0, so the added defaults were flushed.
    EXPECT_NE(onDiskText("slotss").find("\"s7\":0"), std::string::npos);
    // Game 9 is named "WORD FLOOD", and number 100 gets an empty name.
    EXPECT_EQ(panel->getName(rt::Value(9)), "WORD FLOOD");
    EXPECT_EQ(panel->getName(rt::Value(100)), "");
    EXPECT_TRUE(visible("btnFav"));
}

}  // namespace
}  // namespace lark::test
