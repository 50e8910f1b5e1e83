// What a quiz pays at its set-up: its bank built as rows of values from the file read once per process, and
// shuffled in place by the tolerant sort with a coin-toss comparison (ceiling 50 ms). The largest banks:
// the idioms (229 rows) and the films (186 rows). Reported as the median of repeated runs.
#include <benchmark/benchmark.h>

#include "games/trivia/QuizBank.h"
#include "games/trivia/ThemedQuiz.h"
#include "games/trivia/ThemedQuizSettings.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"

namespace {

void BM_BuildAndShuffle(benchmark::State& state) {
    const std::string& file = lark::ThemedQuizSettings::forGame(static_cast<int>(state.range(0))).bankFile;
    lark::QuizBank::rows(file);  // the file read once, before the measured part
    rt::Math::seedRandom(5);
    for (auto _ : state) {
        rt::Value bank = lark::QuizBank::make(file);
        bank.asArray()->sort([](const rt::Value& a, const rt::Value& b) { return lark::ThemedQuiz::randomSort(a, b); });
        benchmark::DoNotOptimize(bank.asArray()->length());
    }
}
BENCHMARK(BM_BuildAndShuffle)->Arg(45)->Arg(101)->Arg(111)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
