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
    // The first frame falls due one frame interval after construction.
    explicit FrameLoop(StagePtr stage);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    // Runs everything due up to `now` (ms): timers, main-thread queue, and one frame.
    void tick(double now);
    // Advances the virtual clock by whole frames (1000 / frameRate ms each), ticking every frame.
    // Both step the clock to each timer's due time on the way, so timers and frames interleave in time
    // order. If the installed clock is not virtual, a virtual one continuing from its time is installed.
    void runFrames(int n);
    // Advances the virtual clock by `ms`, firing timers as they fall due and frames at the frame rate.
    void runFor(double ms);
    double frameInterval() const;
    std::uint64_t frameCount() const { return frames_; }
    StagePtr stage() const { return stage_; }
    static FrameLoop* current();

private:
    void frame();
    void stepTo(double t);
    StagePtr stage_;
    std::uint64_t frames_ = 0;
    double nextFrameAt_ = 0;
    std::size_t lastClipCount_ = 0;
};

}  // namespace rt
