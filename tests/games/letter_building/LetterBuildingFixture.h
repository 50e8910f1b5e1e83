// The letter-building games on the real document: entering a game's frame (straight, or from its menu
// entry through the help screen), reading the stores the result screen books into, and counting what a
// left game still runs.
#pragma once

#include <string>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"
#include "shared/tween/TweenEngine.h"
#include "tests/support/AppFixture.h"

namespace lark::test {

class LetterBuildingFixture : public AppFixture {
public:
    // Straight to the game's frame from the menu.
    void enter(int game, bool relax = false) {
        bootToMenu();
        root->relax = relax ? 1 : 0;
        root->playFromSaved(rt::Value(game));
    }
    // From the menu's button of the game through its help screen, as a person goes.
    void enterFromMenu(int game, bool relax = false, const std::string& modeButton = "") {
        bootToMenu();
        const std::string button = "modes.btn" + std::to_string(game);
        for (int page = 0; page < 20 && !player.find(button); ++page) player.press("modes.btnNext");
        ASSERT_TRUE(player.find(button)) << button;
        player.press(button);
        ASSERT_EQ(root->currentLabel(), "howto");
        if (relax) {
            player.press("btnRelax");
            ASSERT_TRUE(root->getRelax());
        }
        player.press(modeButton.empty() ? "btnStart" : modeButton);
        // A mode page starts the game of the mode pressed.
        if (modeButton.empty()) {
            ASSERT_EQ(root->currentLabel(), "g" + std::to_string(game));
        }
    }

    rt::Value stored(const std::string& key) const { return root->stored(key); }
    double best(int game) const { return root->storedNumber("g" + std::to_string(game)); }
    double total() const { return root->storedNumber("total"); }
    double progressLast(int game) const {
        auto a = stored("progress" + std::to_string(game)).asArray();
        return a && a->length() > 0 ? a->at(a->length() - 1).toNumber() : -1;
    }
    std::size_t progressLength(int game) const {
        auto a = stored("progress" + std::to_string(game)).asArray();
        return a ? a->length() : 0;
    }
    // The result screen's booking of `score` for `game`: best, last history entry, total grown by it.
    void expectBooked(int game, double score, double totalBefore = 0) {
        EXPECT_EQ(root->currentLabel(), "over");
        EXPECT_DOUBLE_EQ(best(game), score);
        EXPECT_DOUBLE_EQ(progressLast(game), score);
        EXPECT_DOUBLE_EQ(total(), totalBefore + score);
    }
    // Timers still running and tweens still going once the game has been left (the shell's own timers,
    // such as a challenge poll, are stopped by the shell).
    static std::size_t runningTimers() { return rt::Timer::runningCount(); }
};

}  // namespace lark::test
