// What the second group of word searches pays: one grid build of each game with its own settings and word
// source (game 3: the basic English words placed with up to 10,000 passes; 8 and 39: the English list's
// candidates; 78: a theme of the category bank at MEDIUM; 81: a level of the numbered bank on its 9 x 11 grid)
// with a ceiling of 50 ms each, and one pointer move of a drag in game 3, with the selection's points and the
// dictionary test it shows, with a ceiling of 5 ms. Reported as the median of repeated runs.
#include <benchmark/benchmark.h>

#include "games/word_search/CategoryWordBank.h"
#include "games/word_search/LetterBoxPuzzle.h"
#include "games/word_search/NumberedCategoryBank.h"
#include "games/word_search/OneByOneGame.h"
#include "games/word_search/UnlimitedWordSearchGame.h"
#include "games/word_search/WordFillGame.h"
#include "games/word_search/WordSearchLists.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/letters/BasicEnglishList.h"

namespace {

using lark::WordSearchGrid;

// The settings the themed puzzles give their grids.
struct PuzzleSettings : lark::LetterBoxPuzzle {
    using LetterBoxPuzzle::settingsOf;
};

struct GameGrid {
    WordSearchGrid::Settings settings;
    std::vector<std::string> words;
};

GameGrid gridOf(int game) {
    switch (game) {
    case 3: {
        auto words = lark::BasicEnglishList::words();
        lark::WordSearchLists::shuffle(words);
        return {lark::UnlimitedWordSearchGame::gridSettings(), words};
    }
    case 8:
        return {lark::WordFillGame::gridSettings(),
                lark::WordSearchLists::candidates(lark::WordSearchLists::list(1), lark::WordFillGame::kCandidates, 7, true)};
    case 39:
        return {lark::OneByOneGame::gridSettings(),
                lark::WordSearchLists::candidates(lark::WordSearchLists::list(1), lark::OneByOneGame::kCandidates, 8, true)};
    case 78: {
        const auto look = lark::LetterBoxPuzzle::lookOf("MEDIUM");
        return {PuzzleSettings::settingsOf(look), rt::str::split(lark::CategoryWordBank::themes()[8].words, ",")};
    }
    default: {
        auto look = lark::LetterBoxPuzzle::lookOf("HARD");
        look.offset = rt::Point(24, 230);
        look.wordLimit = 14;
        auto s = PuzzleSettings::settingsOf(look);
        s.puzzleSizeY = 11;
        return {s, rt::str::split(lark::NumberedCategoryBank::entries()[1].words, ",")};
    }
    }
}

void BM_GameGridBuild(benchmark::State& state) {
    const GameGrid g = gridOf(static_cast<int>(state.range(0)));
    rt::Math::seedRandom(3);
    for (auto _ : state) {
        auto host = std::make_shared<rt::MovieClip>();
        auto grid = std::make_shared<WordSearchGrid>(*host, g.settings);
        grid->wordList = g.words;
        grid->startWordSearch();
        benchmark::DoNotOptimize(grid->usedWords.size());
    }
}
BENCHMARK(BM_GameGridBuild)->Arg(3)->Arg(8)->Arg(39)->Arg(78)->Arg(81)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Game 3's drag: every move over a straight selection shows its points and whether it is a word.
void BM_Game3DragFrame(benchmark::State& state) {
    auto host = std::make_shared<rt::MovieClip>();
    double shown = 0;
    WordSearchGrid::Hooks hooks;
    hooks.over = [&shown](bool valid, const std::string& selection) {
        if (!valid) return;
        shown += lark::UnlimitedWordSearchGame::selectionPoints(selection);
        shown += lark::UnlimitedWordSearchGame::checkFoundWord(selection) ? 1 : 0;
    };
    const GameGrid g = gridOf(3);
    auto grid = std::make_shared<WordSearchGrid>(*host, g.settings, hooks);
    grid->wordList = g.words;
    grid->startWordSearch();
    lark::UnlimitedWordSearchGame::checkFoundWord("warm");  // the word lists are read on their first lookup
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN), over(rt::MouseEvent::MOUSE_OVER);
    down.currentTarget = grid->grid[0][0];
    grid->clickLetter(down);
    int k = 0;
    for (auto _ : state) {
        over.currentTarget = grid->grid[(k % 8) + 1][(k % 8) + 1];
        grid->overLetter(over);
        ++k;
    }
    benchmark::DoNotOptimize(shown);
}
BENCHMARK(BM_Game3DragFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
