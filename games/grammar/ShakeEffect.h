// The shake of a clip about its position, the feedback for a wrong move in games 47, 48 and 53 and the games
// that borrow it. Each game owns one ShakeEffect and answers `shake` and `handleShakeEnterFrame` through it.
//
// The state of a shake belongs to the shaken clip: `_shakeTime` (frames left; absent on a clip never shaken,
// 0 once a shake has run out), `_maxShakeAmount` (the cap of the amplitude in pixels) and `startPosition` (an
// object {x, y}: the centre, the clip's position when the shake began or was last prolonged). Every frame the
// clip goes to a point up to A/2 pixels off the centre on each axis, A = min(cap, frames left), so the shake
// dies down by a pixel a frame; a second shake while one runs prolongs it and re-centres it, with the one
// listener the clip already has. The clip is not put back on its centre at the end.
#pragma once

#include <memory>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class ShakeEffect : public rt::Object {
public:
    // Starts a shake of `frames` frames with amplitude capped at `amount` pixels, or prolongs the running one.
    void shake(const rt::MovieClipPtr& clip, int frames = 10, int amount = 30);
    // The enter-frame listener `shake` adds to each shaking clip (the event's current target).
    void handleShakeEnterFrame(rt::Event& e);
    // True while `clip` has frames of shaking left.
    static bool isShaking(const rt::DisplayObject& clip);
    // Ends every shake this effect started, where it stands (the game that owns it is leaving).
    void stopAll();

private:
    void finish(rt::DisplayObject& clip);
    std::vector<std::weak_ptr<rt::DisplayObject>> shaken_;
};

}  // namespace lark
