// Cold start to the menu, headless: load the document, create the root, run start-up with fresh stores and
// play the splash until the root stands on "menu". Prints the median of the repetitions.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/player/HeadlessPlayer.h"
#include "runtime/store/SharedObject.h"
#include "shared/dictionary/Dictionary.h"
#include "runtime/value/SourceDir.h"

namespace {

namespace fs = std::filesystem;

void runToMenu(benchmark::State& state, bool withDictionaries) {
    for (auto _ : state) {
        state.PauseTiming();
        std::string tmpl = (fs::temp_directory_path() / "larkbench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) state.SkipWithError("no temp folder");
        rt::SharedObject::closeAll();
        state.ResumeTiming();

        rt::HeadlessPlayer player;
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
        c.dataDir = tmpl;
        player.boot(c);
        int guard = 0;
        while (player.read("currentLabel").toString() != "menu" && guard++ < 400) player.frames(1);
        if (withDictionaries) {
            benchmark::DoNotOptimize(lark::Dictionary::words1()->contains("aa"));
            benchmark::DoNotOptimize(lark::Dictionary::words2()->contains("abbey's"));
        }
        player.shutdown();

        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(tmpl, ec);
        state.ResumeTiming();
    }
}

void BM_ColdStartToMenu(benchmark::State& state) { runToMenu(state, false); }
// The first lookups load both word lists and build their index once per process; later repetitions
// reuse them, so the median is the steady figure and the first run shows the one-time cost.
void BM_ColdStartToMenuWithDictionaries(benchmark::State& state) { runToMenu(state, true); }

BENCHMARK(BM_ColdStartToMenu)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ColdStartToMenuWithDictionaries)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
