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

// Sets up round after round of `game` over the first `rounds` entries of its bank, clearing the last one first.
template <class G>
void setUpRounds(benchmark::State& state, const std::shared_ptr<G>& game, std::size_t spare = 0) {
    if (!game) return state.SkipWithError("the game is not on its frame");
    const std::size_t rounds = game->a.asArray()->length() - spare;
    std::size_t k = 0;
    for (auto _ : state) {
        game->holder()->removeChildren();
        game->holder2()->removeChildren();
        game->all.clear();
        game->current = 0;
        game->posX = game->lineSpace = 0;
        game->current_a = static_cast<double>(k++ % rounds);
        game->initSentence();
        benchmark::DoNotOptimize(game->all.size());
    }
}

void BM_BrokenSentenceRound(benchmark::State& state) { setUpRounds(state, enterGame<lark::BrokenSentencesGame>(47)); }
BENCHMARK(BM_BrokenSentenceRound)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A round takes its word and the next two as decoys.
void BM_BrokenWordRound(benchmark::State& state) { setUpRounds(state, enterGame<lark::BrokenWordsGame>(48), 2); }
BENCHMARK(BM_BrokenWordRound)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_GapSentenceRound(benchmark::State& state) {
    setUpRounds(state, enterGame<lark::GapSentenceGame>(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_GapSentenceRound)->Arg(87)->Arg(116)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
