// What the spelling choice games (14 to 19) share: the random comparator they shuffle with, the bar that
// fills between screens, sounds played through the root, the life icons, and the hand-over of a score to the
// result screen. Every function does nothing where the root or a child it needs is missing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/sound/Sound.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Array.h"

namespace lark {

class SpellingChoiceKit {
public:
    static constexpr int kLives = 5;
    static constexpr double kBarWidth = 230;  // the intro and transition bar, full
    enum LifeFrame { kLifeShown = 1, kLastLife = 2 };

    // -1 or 1, each with chance one half: the games shuffle by sorting with it.
    static double randomSort(const rt::Value& a, const rt::Value& b);
    // Sorts `list` `times` times with randomSort, through the runtime's tolerant sort.
    static void shuffle(rt::Array& list, int times = 1);
    // A whole number from 1 to n, each equally likely (the ceiling of random × n).
    static int pick(int n);
    // Sorts words shortest first; words of one length keep their order.
    static void shortestFirst(rt::Array& words);

    // Plays `sound` through the root's playSound (which honours the mute setting) with no loops.
    static void play(const rt::DisplayObject& from, const std::shared_ptr<rt::Sound>& sound, double volume);
    // Sets the bar's width to 0 and tweens it to full width in `seconds`, linearly; `done` runs at the end.
    static void fillBar(const rt::DisplayObjectPtr& bar, double seconds, std::function<void()> done);
    // As fillBar, ending in a member of `game`; the tween does not keep a game that is gone.
    template <class G>
    static void fillBar(const rt::DisplayObjectPtr& bar, double seconds, G& game, void (G::*then)()) {
        std::weak_ptr<rt::Object> weak = game.weak_from_this();
        fillBar(bar, seconds, [weak, then] {
            if (auto g = std::dynamic_pointer_cast<G>(weak.lock())) ((*g).*then)();
        });
    }
    // Writes `score` to the root and sends the root to its result frame.
    static void showResult(const rt::DisplayObject& from, double score);
    // Whether the root's relax switch is on.
    static bool relax(const rt::DisplayObject& from);

    // The life icons `l0`..`l4` of `holder`: icon i is shown exactly when i < lives; with one life left
    // `l0` shows its last-life frame.
    static void showLives(const rt::DisplayObjectContainer& holder, double lives);
    // A life was lost and `lives` are left: hides icon "l" + lives, and with one left sends `l0` to its
    // last-life frame.
    static void loseLifeIcon(const rt::DisplayObjectContainer& holder, double lives);

    // Small readers and writers of children, each doing nothing where a clip is missing.
    static std::string text(double n) { return rt::numberToString(n); }
    static std::string upper(const rt::Value& v);
    static rt::MovieClipPtr childClip(const rt::MovieClipPtr& parent, const std::string& name) {
        return parent ? parent->child<rt::MovieClip>(name) : nullptr;
    }
    static rt::TextFieldPtr childField(const rt::MovieClipPtr& parent, const std::string& name) {
        return parent ? parent->child<rt::TextField>(name) : nullptr;
    }
    static void sendTo(const rt::MovieClipPtr& clip, int frame) {
        if (clip) clip->gotoAndStop(rt::Value(frame));
    }
    // The clip whose listener handles `e` (buttons take no mouse events on their children, so it is also
    // the pressed one); null without an event.
    static rt::MovieClipPtr pressed(const rt::Event* e) {
        return e ? std::dynamic_pointer_cast<rt::MovieClip>(e->currentTarget) : nullptr;
    }
    // Makes `button` the target of its own presses, with the hand cursor.
    static void makeButton(const rt::MovieClipPtr& button) {
        if (!button) return;
        button->buttonMode = true;
        button->setMouseChildren(false);
    }

    // Stops a game timer and takes the game's handler off it (nothing for a null timer).
    template <class C, class E>
    static void stopTimer(const rt::TimerPtr& timer, C* owner, void (C::*handler)(E*)) {
        if (!timer) return;
        timer->stop();
        timer->removeEventListener(rt::TimerEvent::TIMER, owner, handler);
    }
};

}  // namespace lark
