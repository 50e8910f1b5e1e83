// What reading each grammar bank costs, from its file to the rows the games copy (ceiling 50 ms a bank):
// the seven gap banks in one file, the grammar test's pairs, the broken sentences, and game 48's copy of the
// definition bank. Each run reads and parses the file anew. Reported as the median of repeated runs.
#include <benchmark/benchmark.h>

#include "games/grammar/GrammarBanks.h"
#include "shared/banks/DefinitionBank.h"

namespace {

void BM_GapBanks(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lark::GrammarBanks::readGaps().size());
}
BENCHMARK(BM_GapBanks)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_GrammarTestBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lark::GrammarBanks::readGrammarTest().size());
}
BENCHMARK(BM_GrammarTestBank)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_BrokenSentencesBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lark::GrammarBanks::readBrokenSentences().size());
}
BENCHMARK(BM_BrokenSentencesBank)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_BrokenWordsBank(benchmark::State& state) {
    const auto& definitions = lark::DefinitionBank::entries();  // read once by the word-search games too
    for (auto _ : state) benchmark::DoNotOptimize(lark::GrammarBanks::deriveBrokenWords(definitions).size());
}
BENCHMARK(BM_BrokenWordsBank)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A game start: the fresh array each game takes of its bank once it has been read.
void BM_GameStartCopy(benchmark::State& state) {
    benchmark::DoNotOptimize(lark::GrammarBanks::gaps(87).size());
    for (auto _ : state) benchmark::DoNotOptimize(lark::GrammarBanks::makeGaps(91));
}
BENCHMARK(BM_GameStartCopy)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
