// Cold start to the menu, in this process: load the document, create the root, run start-up with fresh
// stores and play the splash until the root stands on "menu". This process has its libraries loaded and its
// files cached already; bench_process_start measures the whole program as it is started. Also: the same on
// a document grown to five times document/'s size, and what the first game that looks a word up pays (the
// list read and indexed on the first lookup).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/GrownDocument.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/SourceDir.h"
#include "shared/dictionary/DataFiles.h"
#include "shared/dictionary/WordList.h"

namespace {

namespace fs = std::filesystem;

fs::path scratch() {
    static const fs::path dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "larkbench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        return fs::path(tmpl);
    }();
    return dir;
}

std::string document(int factor) {
    if (factor == 1) return rt::sourcePath("/document");
    fs::path dir = scratch() / ("document-x" + std::to_string(factor));
    if (!fs::exists(dir)) lark::bench::growDocument(rt::sourcePath("/document"), dir, factor);
    return dir.string();
}

void BM_ColdStartToMenu(benchmark::State& state) {
    const std::string doc = document(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path data = scratch() / ("data" + std::to_string(++n));
        fs::create_directories(data);
        rt::SharedObject::closeAll();
        state.ResumeTiming();

        rt::HeadlessPlayer player;
        rt::HeadlessPlayer::Config c;
        c.document = doc;
        c.dataDir = data.string();
        player.boot(c);
        int guard = 0;
        while (player.read("currentLabel").toString() != "menu" && guard++ < 400) player.frames(1);
        player.shutdown();

        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(data, ec);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToMenu)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The first lookup in a word list as the first game meets it: the file read and the index built (the
// dictionary's lists are made the same way, from their files, on first use). A fresh list each time.
void BM_FirstWordListLookup(benchmark::State& state) {
    const char* file = state.range(0) == 2 ? "words2.txt" : "words1.txt";
    for (auto _ : state) {
        auto list = lark::WordList::mapped(lark::DataFiles::path(file), [] { std::abort(); });
        benchmark::DoNotOptimize(list->contains("abbey"));
    }
}
BENCHMARK(BM_FirstWordListLookup)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(scratch(), ec);
    return 0;
}
