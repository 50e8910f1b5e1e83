// What a spelling game pays per set-up and per drawn word: building its own copy of the misspelling list
// (game 58 and 12 carry all 1,319 entries) and reordering the whole copy with a comparator that answers at
// random before each draw. Reported as the median of repeated runs.
#include <benchmark/benchmark.h>

#include "games/spelling_judgement/MisspellingList.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"

namespace {

using lark::MisspellingList;

void BM_BuildCopy(benchmark::State& state) {
    MisspellingList::reference();  // the files are read once per process, before the measured part
    for (auto _ : state) benchmark::DoNotOptimize(MisspellingList::copyFor(58));
    state.counters["entries"] = static_cast<double>(MisspellingList::entriesFor(58).size());
}
BENCHMARK(BM_BuildCopy)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_RandomReorderPerDraw(benchmark::State& state) {
    auto list = MisspellingList::copyFor(58);
    for (auto _ : state) {
        list->sort([](const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1.0 : 1.0; });
        benchmark::DoNotOptimize(list->at(0));
    }
}
BENCHMARK(BM_RandomReorderPerDraw)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
