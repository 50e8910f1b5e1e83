// Leaving any letter-building game through the root's menu, mid-play, leaves no clock of the game running and
// nothing of it tweening, and the frames that follow change nothing in the game left behind.
#include <functional>

#include "runtime/display/DisplayObjectContainer.h"
#include "tests/games/letter_building/LetterBuildingFixture.h"

namespace lark::test {
namespace {

class LeavingLetterGames : public LetterBuildingFixture {
protected:
    // True when the clip or anything under it is still being tweened.
    static bool anyTweening(const rt::DisplayObjectPtr& clip) {
        if (!clip) return false;
        if (TweenEngine::isTweening(rt::Value(clip))) return true;
        if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip))
            for (const auto& child : c->children())
                if (anyTweening(child)) return true;
        return false;
    }
};

TEST_F(LeavingLetterGames, TheMenuStopsEveryClockAndTween) {
    struct Case {
        int game;
        const char* clip;
        int playMs;  // long enough for intros and banners to hand over to play
    };
    for (const Case& c : {Case{5, "game5", 6000}, Case{9, "g9", 3000}, Case{10, "game", 3000},
                          Case{43, "game", 2000}, Case{52, "game", 2000}, Case{68, "game", 3000},
                          Case{94, "game", 3000}, Case{95, "game", 3000}}) {
        SCOPED_TRACE(c.game);
        bootToMenu();
        const std::size_t atMenu = runningTimers();
        root->playFromSaved(rt::Value(c.game));
        player.wait(c.playMs);
        auto kept = player.find(c.clip);
        ASSERT_TRUE(kept);
        // Every game but the tower (which has no clock) runs its clock by now.
        EXPECT_EQ(runningTimers() > atMenu, c.game != 52);
        root->gotoAndStop(rt::Value("menu"));
        player.frames(2);
        EXPECT_LE(runningTimers(), atMenu);
        EXPECT_FALSE(anyTweening(kept));
        const double x = kept->x();
        player.wait(3000);
        EXPECT_EQ(root->currentLabel(), "menu");
        EXPECT_DOUBLE_EQ(kept->x(), x);
        EXPECT_LE(runningTimers(), atMenu);
        TearDown();
        makeDataDir();
    }
}

}  // namespace
}  // namespace lark::test
