// A tap's word check in the letter-building games, on the real lists: game 9's test of a typed word that is
// no word (the worst case: words1 in lower case, then words2 in lower and in upper case, three lookups), a
// word found in words1 at once, and the words-and-cards test with its refused words. Ceiling: 5 ms a tap.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/LetterGameBench.h"
#include "games/letter_building/WordFloodGame.h"
#include "games/letter_building/WordsAndCardsGame.h"

namespace {

void BM_Game9CheckOfANonWord(benchmark::State& state) {
    bench::onLetterGame<lark::WordFloodGame>(9, "g9", 60, [&](const std::shared_ptr<lark::WordFloodGame>& g) {
        g->word = "TRXQWEL";
        for (auto _ : state) benchmark::DoNotOptimize(g->checkWord());
    });
}

void BM_Game9CheckOfAWord(benchmark::State& state) {
    bench::onLetterGame<lark::WordFloodGame>(9, "g9", 60, [&](const std::shared_ptr<lark::WordFloodGame>& g) {
        g->word = "STARE";
        for (auto _ : state) benchmark::DoNotOptimize(g->checkWord());
    });
}

void BM_WordsAndCardsCheck(benchmark::State& state) {
    bench::onLetterGame<lark::WordsAndCardsGame>(95, "game", 60, [&](const std::shared_ptr<lark::WordsAndCardsGame>& g) {
        for (auto _ : state) benchmark::DoNotOptimize(g->checkWord("TRXQWEL"));
    });
}

BENCHMARK(BM_Game9CheckOfANonWord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game9CheckOfAWord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WordsAndCardsCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
