// One tick of the application: ENTER_FRAME to every listener (on or off the display list), then playing
// clips on the stage advance one frame, then queued frame scripts of code-made clips run. Timers run on
// the same clock: tick(now) first fires every timer due since the last tick, in time order, and drains
// work posted to the main thread.
#pragma once

#include <memory>

#include "runtime/display/Stage.h"

namespace rt {

class FrameLoop {
public:
    explicit FrameLoop(StagePtr stage);
    // Runs everything due up to `now` (ms): timers, main-thread queue, and one frame.
    void tick(double now);
    // Advances the virtual clock by whole frames (1000 / frameRate ms each), ticking every frame.
    void runFrames(int n);
    // Advances the virtual clock by `ms`, firing timers as they fall due and frames at the frame rate.
    void runFor(double ms);
    double frameInterval() const;
    std::uint64_t frameCount() const { return frames_; }
    StagePtr stage() const { return stage_; }
    static FrameLoop* current();

private:
    void frame();
    StagePtr stage_;
    std::uint64_t frames_ = 0;
    double nextFrameAt_ = 0;
};

}  // namespace rt
