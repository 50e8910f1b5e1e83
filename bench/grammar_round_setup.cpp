// What a round of the tile games costs to set up on the real document, with the text layout that is drawn:
// game 47 cuts a sentence and lays out its tiles, game 48 cuts a word and two decoys into pieces and lays them
// out, the gap games lay out the candidates and write the panel (ceiling 50 ms a round, like a bank's load).
// Reported as the median of repeated runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "games/grammar/BrokenSentencesGame.h"
#include "games/grammar/BrokenWordsGame.h"
#include "games/grammar/GapSentenceGame.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/value/Array.h"
#include "runtime/value/SourceDir.h"
#include "shell/MainTimeline.h"

namespace {

namespace fs = std::filesystem;

// One program on the real document for every benchmark of this file.
rt::HeadlessPlayer& player() {
    static rt::HeadlessPlayer p;
    static const bool booted = [] {
        std::string tmpl = (fs::temp_directory_path() / "larkbench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return false;
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
        c.dataDir = tmpl;
        p.boot(c);
        for (int guard = 0; guard < 400 && p.read("currentLabel").toString() != "menu"; ++guard) p.frames(1);
        return true;
    }();
    (void)booted;
    return p;
}

// Enters game `number` and lets its intro run; the game on its play frame.
template <class G>
std::shared_ptr<G> enterGame(int number) {
    auto& p = player();
    auto root = std::dynamic_pointer_cast<lark::MainTimeline>(p.root());
    root->playFromSaved(rt::Value(number));
    p.frames(40);
    return root->template child<G>("game");
}

template <class G>
void clearRound(G& game) {
    game.holder()->removeChildren();
    game.holder2()->removeChildren();
    game.all.clear();
    game.current = 0;
    game.posX = game.lineSpace = 0;
}

void BM_BrokenSentenceRound(benchmark::State& state) {
    auto game = enterGame<lark::BrokenSentencesGame>(47);
    if (!game) return state.SkipWithError("no game 47");
    const auto rounds = game->a.asArray()->length();
    std::size_t k = 0;
    for (auto _ : state) {
        clearRound(*game);
        game->current_a = static_cast<double>(k++ % rounds);
        game->initSentence();
        benchmark::DoNotOptimize(game->all.size());
    }
}
BENCHMARK(BM_BrokenSentenceRound)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_BrokenWordRound(benchmark::State& state) {
    auto game = enterGame<lark::BrokenWordsGame>(48);
    if (!game) return state.SkipWithError("no game 48");
    const auto rounds = game->a.asArray()->length() - 2;
    std::size_t k = 0;
    for (auto _ : state) {
        clearRound(*game);
        game->current_a = static_cast<double>(k++ % rounds);
        game->initSentence();
        benchmark::DoNotOptimize(game->all.size());
    }
}
BENCHMARK(BM_BrokenWordRound)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_GapSentenceRound(benchmark::State& state) {
    auto game = enterGame<lark::GapSentenceGame>(static_cast<int>(state.range(0)));
    if (!game) return state.SkipWithError("no gap game");
    const auto rounds = game->a.asArray()->length();
    std::size_t k = 0;
    for (auto _ : state) {
        clearRound(*game);
        game->current_a = static_cast<double>(k++ % rounds);
        game->initSentence();
        benchmark::DoNotOptimize(game->all.size());
    }
}
BENCHMARK(BM_GapSentenceRound)->Arg(87)->Arg(116)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
