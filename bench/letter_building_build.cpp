// Building the letter-building boards and their redraw loops, on the real document: a fresh word tower
// (row 0 drawn with its vowel rule, 70 tiles built), a words-and-cards level 10 (eight columns of 25 cards),
// a tower mix over seven playable tiles, and the letter draws of games 68 and 5 with their vowel rules.
// Ceiling: 50 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/LetterGameBench.h"
#include "games/letter_building/WordMasterGame.h"
#include "games/letter_building/WordTowerGame.h"
#include "games/letter_building/WordsAndCardsGame.h"
#include "games/letter_building/WorderGame.h"

namespace {

void BM_BuildATower(benchmark::State& state) {
    bench::onLetterGame<lark::WordTowerGame>(52, "game", 80, [&](const std::shared_ptr<lark::WordTowerGame>& g) {
        for (auto _ : state) {
            g->holder()->removeChildren();
            g->all.clear();
            g->removed = 0;
            g->map.assign(lark::WordTowerGame::kRows, std::vector<rt::Value>(lark::WordTowerGame::kColumns, rt::Value(1)));
            g->generateFirst();
        }
        state.counters["tiles"] = static_cast<double>(g->all.size());
    });
}

void BM_WordsAndCardsLevel10(benchmark::State& state) {
    bench::onLetterGame<lark::WordsAndCardsGame>(94, "game", 80, [&](const std::shared_ptr<lark::WordsAndCardsGame>& g) {
        for (auto _ : state) {
            g->level = 10;
            g->gotoAndStop(rt::Value("next"));
        }
        state.counters["cardsPerColumn"] = g->kolik + 1;
    });
}

void BM_TowerMix(benchmark::State& state) {
    bench::onLetterGame<lark::WordTowerGame>(52, "game", 80, [&](const std::shared_ptr<lark::WordTowerGame>& g) {
        g->newLetters.assign(g->all.begin(), g->all.begin() + lark::WordTowerGame::kColumns);
        for (auto _ : state) g->randomLetters();
    });
}

void BM_Game68Draw(benchmark::State& state) {
    bench::onLetterGame<lark::WorderGame>(68, "game", 80, [&](const std::shared_ptr<lark::WorderGame>& g) {
        for (auto _ : state) g->randomletters();
    });
}

void BM_Game5Draw(benchmark::State& state) {
    bench::onLetterGame<lark::WordMasterGame>(5, "game5", 80, [&](const std::shared_ptr<lark::WordMasterGame>& g) {
        for (auto _ : state) g->randomletters();
    });
}

BENCHMARK(BM_BuildATower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordsAndCardsLevel10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TowerMix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game68Draw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game5Draw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
