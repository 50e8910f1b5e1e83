// Game 69's board built anew: the hidden-word grid from the basic English list (shuffle, up to 1,500
// attempts, fill) and the 64 tiles made from it. Ceiling: 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "games/word_chain/WordsEverywhereBoard.h"
#include "games/word_chain/WordsEverywhereHost.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/SourceDir.h"
#include "shell/MainTimeline.h"

namespace {

namespace fs = std::filesystem;

// Each iteration rebuilds the board from scratch: placeLetters's result replaces newwords before
// Main makes the tiles from it, so the measured time covers both steps together.
void BM_Game69PlaceLettersAndMain(benchmark::State& state) {
    std::string dir = (fs::temp_directory_path() / "larkbench-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, hence the mutable string; without a folder
    // the benchmark cannot run at all, so it aborts.
    if (!::mkdtemp(dir.data())) std::abort();
    {
        // The player lives in this inner scope so it is destroyed before the stores are closed and
        // its data folder removed.
        rt::HeadlessPlayer player;
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
        c.dataDir = dir;
        player.boot(c);
        // Waits for the menu label, giving up after 400 frames instead of looping forever.
        for (int i = 0; i < 400 && player.read("currentLabel").toString() != "menu"; ++i) player.frames(1);
        auto root = std::dynamic_pointer_cast<lark::MainTimeline>(player.root());
        root->playFromSaved(rt::Value(69));
        auto board = std::dynamic_pointer_cast<lark::WordsEverywhereBoard>(
            root->child<lark::WordsEverywhereHost>("game69")->game());
        player.frames(2);
        for (auto _ : state) {
            board->newwords = board->placeLetters();
            board->Main();
        }
        // Only the last build's hidden words are counted.
        state.counters["hiddenWords"] = board->usedWords.get("length").toNumber();
        player.shutdown();
    }
    rt::SharedObject::closeAll();
    // The error_code overload keeps a failed removal from throwing at the end of the run.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

BENCHMARK(BM_Game69PlaceLettersAndMain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
