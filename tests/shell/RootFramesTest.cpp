// The root timeline's frames and labels, and the ways the document leads back to the menu.
#include "runtime/timeline/Document.h"
#include "tests/shell/ShellTest.h"

namespace lark::test {
namespace {

using rt::Value;

using RootFrames = ShellTest;

// The timeline has 135 frames. Game n stands at frame n + 4 up to game 99 and at n + 3 from game
// 101, because there is no game 100. For example, g99 is at 103 and g101 at 104. hasGameFrame
// rejects 0, 100, 124, fractions and negatives.
TEST_F(RootFrames, LabelsStandOnTheirFrames) {
    boot();
    const rt::SymbolDef* def = player.document()->symbol("MainTimeline");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->frames, 135);
    std::map<std::string, int> expected{{"menu", MainTimeline::kMenuFrame},
                                        {"howto", MainTimeline::kHelpFrame},
                                        {"multi", MainTimeline::kMultiFrame},
                                        {"endChallenge", MainTimeline::kEndChallengeFrame},
                                        {"over", MainTimeline::kResultFrame}};
    // The loop also fills the expected map, so the later check covers every game label together
    // with the named screens.
    for (int n = 1; n <= 123; ++n) {
        if (n == 100) continue;
        expected["g" + std::to_string(n)] = n <= 99 ? n + 4 : n + 3;
        EXPECT_EQ(MainTimeline::gameFrame(n), expected["g" + std::to_string(n)]);
        EXPECT_TRUE(MainTimeline::hasGameFrame(n));
    }
    for (const auto& [label, frame] : expected) EXPECT_EQ(def->labels.at(label), frame) << label;
    ASSERT_TRUE(def->labels.count("exitMenu"));
    EXPECT_EQ(def->labels.at("exitMenu"), MainTimeline::kExitMenuFrame);
    for (double n : {0.0, 100.0, 124.0, 12.5, -1.0}) EXPECT_FALSE(MainTimeline::hasGameFrame(n)) << n;
}

TEST_F(RootFrames, StartUpStopsOnFrameTwo) {
    boot();
    // Boot leaves the root on the start-up frame. One frame later it has reached the splash frame
    // and stopped there.
    EXPECT_EQ(root->currentFrame(), MainTimeline::kStartUpFrame);
    player.frames(1);
    EXPECT_EQ(root->currentFrame(), MainTimeline::kSplashFrame);
    EXPECT_FALSE(root->isPlaying());
}

// An exit that sends the root to "exitMenu" lands on the menu, even when the root plays on from there.
TEST_F(RootFrames, ExitMenuLeadsToTheMenu) {
    boot();
    for (bool playing : {false, true}) {
        // Each pass starts from the idle frame, so the jump to exitMenu is a real change of frame.
        root->gotoAndStop(Value(MainTimeline::kIdleFrame));
        if (playing) root->gotoAndPlay(Value("exitMenu"));
        else root->gotoAndStop(Value("exitMenu"));
        EXPECT_EQ(root->currentLabel(), "menu");
        player.frames(10);
        // Even while playing, ten frames later the root is still before the exitMenu frame, so it
        // never runs on past the menu.
        EXPECT_LT(root->currentFrame(), MainTimeline::kExitMenuFrame);
    }
}

}  // namespace
}  // namespace lark::test
