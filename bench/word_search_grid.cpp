// What the word-search grid engine pays: one grid built for each host's settings (ceiling 50 ms), the candidate
// words drawn from the English list (ceiling 50 ms), and one pointer move of a drag over a grid, with the word
// list recoloured and the live band drawn again (ceiling 5 ms). Reported as the median of repeated runs.
#include <benchmark/benchmark.h>

#include "games/word_search/ClassicWordSearchGame.h"
#include "games/word_search/DailyPuzzleGame.h"
#include "games/word_search/GuessAndFindGame.h"
#include "games/word_search/WordSearchLists.h"
#include "runtime/value/Math.h"

namespace {

using lark::WordSearchGrid;

WordSearchGrid::Settings settingsOf(int host) {
    switch (host) {
    case 42: return lark::DailyPuzzleGame::gridSettings();
    case 46: return lark::GuessAndFindGame::gridSettings();
    default: return lark::ClassicWordSearchGame::gridSettings();
    }
}

void BM_GridBuild(benchmark::State& state) {
    const auto words = lark::WordSearchLists::candidates(lark::WordSearchLists::list(1), 250);
    rt::Math::seedRandom(3);
    for (auto _ : state) {
        auto host = std::make_shared<rt::MovieClip>();
        auto grid = std::make_shared<WordSearchGrid>(*host, settingsOf(static_cast<int>(state.range(0))));
        grid->wordList = words;
        grid->startWordSearch();
        benchmark::DoNotOptimize(grid->usedWords.size());
    }
}
BENCHMARK(BM_GridBuild)->Arg(2)->Arg(42)->Arg(46)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_InitWords(benchmark::State& state) {
    const std::string& list = lark::WordSearchLists::list(1);
    for (auto _ : state) benchmark::DoNotOptimize(lark::WordSearchLists::candidates(list, 250));
}
BENCHMARK(BM_InitWords)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_DragFrame(benchmark::State& state) {
    auto host = std::make_shared<rt::MovieClip>();
    std::shared_ptr<WordSearchGrid> grid;
    WordSearchGrid::Hooks hooks;
    hooks.over = [&grid](bool valid, const std::string& selection) {
        for (const auto& label : grid->labels) label->setTextColor(0xFFFFFF);
        if (valid)
            for (const auto& label : grid->labelsFor(selection)) label->setTextColor(0xFFFF00);
    };
    grid = std::make_shared<WordSearchGrid>(*host, lark::ClassicWordSearchGame::gridSettings(), hooks);
    grid->wordList = lark::WordSearchLists::candidates(lark::WordSearchLists::list(1), 250);
    grid->startWordSearch();
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN), over(rt::MouseEvent::MOUSE_OVER);
    down.currentTarget = grid->grid[0][0];
    grid->clickLetter(down);
    int k = 0;
    for (auto _ : state) {
        over.currentTarget = grid->grid[(k % 7) + 1][(k % 7) + 1];
        grid->overLetter(over);
        ++k;
    }
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
