// Seeded random play of one game: presses, drags and key presses anywhere on the stage while the game's
// frame shows. Whenever the game has been left (its exit, its end, a challenge reached) the road leads on
// to the menu and the game is started again the same way, until the run's frames are spent; then the game
// is left for the menu. The same seed gives the same run. The random-play test and benchmark share it: the
// caller says how one frame is advanced (the benchmark times and renders it) and what to check each time
// the root is back on the menu.
#pragma once

#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "runtime/player/HeadlessPlayer.h"
#include "shell/MainTimeline.h"
#include "tests/support/GameRoad.h"

namespace lark::test {

class RandomPlay {
public:
    using Input = std::function<void()>;
    struct Hooks {
        // Runs one frame: the input of the frame (it may do nothing), then one frame of the player. Default:
        // exactly that; the benchmark times it and renders the stage.
        std::function<void(const Input&)> frame;
        // Each time the game has been left and the root shows the menu.
        std::function<void()> backAtMenu;
    };

    RandomPlay(rt::HeadlessPlayer& player, MainTimeline& root, unsigned seed)
        : player_(player), road_(player, root), rng_(seed) {}

    GameRoad& road() { return road_; }

    // At most this many starts per run: a game that is left again and again (a placeholder card's button is
    // hit by many presses) ends its run early, so a run costs at most this many trips through the menu.
    static constexpr int kMaxStarts = 8;

    // Plays `game` in `mode` for about `frames` frames (the last leave may add GameRoad::kMaxLeaveFrames).
    // Returns "" or what went wrong on the way into the game.
    std::string play(int game, GameRoad::Mode mode, int frames, const Hooks& hooks) {
        auto step = [&](const Input& input) {
            if (hooks.frame) {
                hooks.frame(input);
            } else {
                input();
                player_.frames(1);
            }
        };
        int starts = 0;
        int left = frames;
        while (left > 0) {
            if (!road_.onGame(game)) {
                if (starts > 0) {
                    if (!road_.atMenu()) left -= road_.leave(game);
                    if (hooks.backAtMenu) hooks.backAtMenu();
                    if (left <= 0 || starts == kMaxStarts) return "";
                }
                std::string error = road_.start(game, mode);
                if (!error.empty()) return error;
                ++starts;
                --left;
                continue;
            }
            left -= act(game, step);
        }
        if (!road_.atMenu()) road_.leave(game);
        if (hooks.backAtMenu) hooks.backAtMenu();
        return "";
    }

private:
    // One random action over the frames it takes, and a pause of a few frames; returns the frames used.
    template <class Step>
    int act(int game, const Step& step) {
        static constexpr unsigned kKeys[] = {8, 13, 27, 32, 37, 38, 39, 40, 48, 57, 65, 69, 77, 90};
        std::uniform_real_distribution<double> x(0, 400), y(0, 700);
        std::uniform_int_distribution<int> action(0, 9), pause(1, 8), moves(2, 6);
        std::uniform_int_distribution<std::size_t> keyPick(0, std::size(kKeys) - 1);
        static const Input nothing = [] {};
        int used = 0;
        const int a = action(rng_);
        if (a < 6) {
            const double px = x(rng_), py = y(rng_);
            step([&] { player_.pressAt(px, py); });
        } else if (a < 8) {
            const double px = x(rng_), py = y(rng_);
            step([&] { player_.down(px, py); });
            // A drag that left the game (it went down on an exit) lets go at once, where it went down.
            double ux = px, uy = py;
            for (int i = moves(rng_); i > 0 && road_.onGame(game); --i) {
                ux = x(rng_);
                uy = y(rng_);
                step([&] { player_.moveTo(ux, uy); });
                ++used;
            }
            step([&] { player_.up(ux, uy); });
            ++used;
        } else {
            const unsigned k = kKeys[keyPick(rng_)];
            step([&] { player_.key(k); });
        }
        ++used;
        for (int i = pause(rng_); i > 0; --i) {
            step(nothing);
            ++used;
        }
        return used;
    }

    rt::HeadlessPlayer& player_;
    GameRoad road_;
    std::mt19937 rng_;
};

}  // namespace lark::test
