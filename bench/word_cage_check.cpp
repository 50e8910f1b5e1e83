// What game 44 pays on every tap of a letter: the dictionary check of the word being built, a hit in the
// first dictionary, a word found only in the second and a miss that searches both (ceiling 5 ms a tap).
// Reported as the median of repeated runs.
#include <benchmark/benchmark.h>

#include "games/word_search/WordCageGame.h"
#include "shared/dictionary/Dictionary.h"

namespace {

void BM_CheckOnTap(benchmark::State& state) {
    lark::Dictionary::words1()->contains("warm");
    lark::Dictionary::words2()->contains("warm");  // both lists read and indexed before the measured part
    const char* words[] = {"HOUSE", "GAME", "ABERDEEN", "QXZT", "SUBMITS", "TSE"};
    const char* word = words[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(lark::WordCageGame::isWord(word));
}
BENCHMARK(BM_CheckOnTap)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
