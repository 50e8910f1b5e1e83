// One frame-loop tick with 1,000 clips listening for enterFrame (each on the stage and playing a two-frame
// timeline) and 100 running timers (delays 5 to 104 ms, so about 80 timer events fire per tick).
#include <benchmark/benchmark.h>

#include "runtime/clock/Clock.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/timeline/Document.h"
#include "runtime/timeline/FrameLoop.h"
#include "runtime/timeline/MovieClip.h"

namespace {

using namespace rt;

class Mover : public MovieClip {
public:
    Mover() : MovieClip("Blinker") { addEventListener(Event::ENTER_FRAME, this, &Mover::onFrame); }
    void onFrame(Event&) { setX(x() + 1 > 400 ? 0 : x() + 1); }
};

class Ticker : public Timer {
public:
    explicit Ticker(double delay) : Timer(delay) {}
    void onTick(TimerEvent&) { ++ticks; }
    long ticks = 0;
};

void BM_FrameLoopTick(benchmark::State& state) {
    Document::setCurrent(Document::parse(R"({"symbols": {"Blinker": {"frames": 2}}})", "bench.json"));
    auto clock = std::make_shared<VirtualClock>();
    Clock::install(clock);
    auto stage = make<Stage>(400, 700, 40);
    FrameLoop loop(stage);

    // Ten groups of a hundred clips: a shallow tree, as a game screen has.
    for (int g = 0; g < 10; ++g) {
        auto group = make<Sprite>();
        stage->addChild(group);
        for (int i = 0; i < 100; ++i) group->addChild(make<Mover>());
    }
    std::vector<std::shared_ptr<Ticker>> timers;
    for (int i = 0; i < 100; ++i) {
        auto t = std::make_shared<Ticker>(5 + i);
        t->addEventListener(TimerEvent::TIMER, t.get(), &Ticker::onTick);
        t->start();
        timers.push_back(t);
    }
    loop.runFrames(2);  // every clip has shown frame 1

    double now = clock->now();
    for (auto _ : state) {
        now += loop.frameInterval();
        clock->set(now);
        loop.tick(now);
    }
    long fired = 0;
    for (auto& t : timers) fired += t->ticks;
    state.counters["timerEventsPerTick"] = static_cast<double>(fired) / static_cast<double>(loop.frameCount());

    Timer::stopAll();
    stage->removeChildren();
    EnterFrameRegistry::instance().clear();
    Document::setCurrent(nullptr);
}

BENCHMARK(BM_FrameLoopTick)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
