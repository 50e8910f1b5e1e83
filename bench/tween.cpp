// The tween engine's cost per frame with 1,000 tweens running at once, each on its own clip (the frame
// handler alone, on the virtual clock). Reported as the median of repeated runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/clock/Clock.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/Event.h"
#include "runtime/value/Object.h"
#include "shared/tween/TweenEngine.h"

namespace {

using lark::TweenEngine;
using rt::Value;

constexpr int kTweens = 1000;

// `transition` null: the default easing.
void runFrames(benchmark::State& state, const Value& transition, bool fourProperties) {
    auto clock = std::make_shared<rt::VirtualClock>();
    rt::Clock::install(clock);
    std::vector<std::shared_ptr<rt::Sprite>> clips;
    for (int i = 0; i < kTweens; ++i) {
        auto clip = rt::make<rt::Sprite>();
        clips.push_back(clip);
        Value p = Value::newObject();
        p.set("x", 400);
        p.set("y", 700);
        if (fourProperties) {
            p.set("alpha", 0);
            p.set("scaleX", 0.83);
        }
        p.set("time", 1e6);  // long enough never to finish while measured
        if (!transition.isNull()) p.set("transition", transition);
        TweenEngine::addTween(clip, p);
    }
    rt::Event frame(rt::Event::ENTER_FRAME);
    for (auto _ : state) {
        clock->advance(25);
        TweenEngine::onEnterFrame(frame);
    }
    state.counters["tweens"] = kTweens;
    benchmark::DoNotOptimize(clips.front()->x());
    TweenEngine::removeAllTweens();
    TweenEngine::onEnterFrame(frame);  // cuts the entries out
    TweenEngine::onEnterFrame(frame);  // stops the engine
}

void BM_Frame_1000Tweens_Linear_XY(benchmark::State& state) { runFrames(state, Value("linear"), false); }
void BM_Frame_1000Tweens_Default_4Props(benchmark::State& state) { runFrames(state, Value::null(), true); }

BENCHMARK(BM_Frame_1000Tweens_Linear_XY)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_Frame_1000Tweens_Default_4Props)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
