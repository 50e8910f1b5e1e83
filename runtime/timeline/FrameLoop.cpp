#include "runtime/timeline/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "runtime/clock/Clock.h"
#include "runtime/clock/Timer.h"
#include "runtime/timeline/MovieClip.h"

namespace rt {

namespace {

FrameLoop* currentLoop = nullptr;

// After a stall the loop runs at most this many late frames at once and drops the rest.
constexpr int kMaxCatchUpFrames = 3;

VirtualClock& virtualClock() {
    if (auto* v = dynamic_cast<VirtualClock*>(&Clock::current())) return *v;
    auto v = std::make_shared<VirtualClock>();
    v->set(Clock::current().now());
    Clock::install(v);
    return *v;
}

void collectClips(const DisplayObjectContainer& box, std::vector<MovieClipPtr>& out) {
    for (const auto& c : box.children()) {
        if (auto* mc = dynamic_cast<MovieClip*>(c.get())) {
            out.emplace_back(c, mc);
            collectClips(*mc, out);
        } else if (auto* sub = dynamic_cast<DisplayObjectContainer*>(c.get())) {
            collectClips(*sub, out);
        }
    }
}

}  // namespace

FrameLoop::FrameLoop(StagePtr stage) : stage_(std::move(stage)) {
    currentLoop = this;
    nextFrameAt_ = Clock::current().now() + frameInterval();
}

FrameLoop::~FrameLoop() {
    if (currentLoop == this) currentLoop = nullptr;
}

FrameLoop* FrameLoop::current() { return currentLoop; }

double FrameLoop::frameInterval() const {
    double rate = stage_ ? stage_->frameRate() : 40;
    if (!(rate >= 0.01 && rate <= 1000)) rate = 40;
    return 1000.0 / rate;
}

void FrameLoop::tick(double now) {
    Timer::runDue(now);
    MainQueue::instance().drain();
    int n = 0;
    while (now >= nextFrameAt_ && n < kMaxCatchUpFrames) {
        frame();
        nextFrameAt_ += frameInterval();
        ++n;
    }
    if (now >= nextFrameAt_) nextFrameAt_ = now + frameInterval();
}

void FrameLoop::frame() {
    ++frames_;
    // A broadcast: delivered at each target only, never through ancestors' capture listeners.
    Event e(Event::ENTER_FRAME);
    e.eventPhase = Event::AT_TARGET;
    for (const auto& d : EnterFrameRegistry::instance().snapshot()) {
        e.target = d;
        e.currentTarget = d;
        e.resetPropagation();
        d->deliver(e, false);
    }
    e.target = e.currentTarget = nullptr;
    if (stage_) {
        // Clips are gathered before any advances: children a frame change creates start on frame 1 and
        // advance from the next frame; clips taken off the stage meanwhile do not advance.
        std::vector<MovieClipPtr> clips;
        clips.reserve(lastClipCount_);
        collectClips(*stage_, clips);
        lastClipCount_ = clips.size();
        for (const auto& mc : clips) {
            if (!mc->isPlaying() || mc->frameScriptPending() || mc->stageRaw() != stage_.get()) continue;
            mc->advance();
        }
    }
    MovieClip::flushPendingScripts();
}

void FrameLoop::stepTo(double t) {
    VirtualClock& clock = virtualClock();
    if (t < clock.now()) t = clock.now();
    clock.set(t);
    tick(t);
}

void FrameLoop::runFrames(int n) {
    VirtualClock& clock = virtualClock();
    if (nextFrameAt_ < clock.now()) nextFrameAt_ = clock.now();  // overdue: the next frame runs now
    const std::uint64_t target = frames_ + static_cast<std::uint64_t>(std::max(n, 0));
    while (frames_ < target) stepTo(std::min(Timer::nextDue(), nextFrameAt_));
}

void FrameLoop::runFor(double ms) {
    VirtualClock& clock = virtualClock();
    if (nextFrameAt_ < clock.now()) nextFrameAt_ = clock.now();
    const double end = clock.now() + (ms > 0 ? ms : 0);
    for (;;) {
        double t = std::min({Timer::nextDue(), nextFrameAt_, end});
        stepTo(t);
        if (t >= end) break;
    }
}

}  // namespace rt
