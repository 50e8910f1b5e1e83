// Every built game in turn, played with the random-play test's seeded presses, drags and keys on the real
// renderer (the 400 x 700 stage drawn every frame, as the window draws it), for 20 simulated minutes in all,
// with both word lists loaded. The run is made of passes over the built games; one row per game and pass
// gives its frame times (the frame's input, frame scripts, timers, tweens and the drawing), and the last row
// the peak RSS, the resident size after the first pass and its growth after it, and each game's
// 99th-percentile frame over the whole run. Goals: p99 <= 5 ms per game on one core (run it under
// `taskset -c N`), peak RSS <= 150 MB, growth after the first pass <= 10 MB. A game joins the run when its
// frame no longer shows the placeholder card. Frame times are taken twice: on the wall clock, and as the
// processor time of the thread (`cpu` counters), which a machine busy with other work does not inflate.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/player/HeadlessPlayer.h"
#include "runtime/render/Renderer.h"
#include "runtime/value/SourceDir.h"
#include "shared/dictionary/Dictionary.h"
#include "shell/MainTimeline.h"
#include "tests/support/RandomPlay.h"

namespace {

namespace fs = std::filesystem;
using lark::test::GameRoad;
using lark::test::RandomPlay;

constexpr int kRunFrames = 20 * 60 * 40;  // 20 simulated minutes at 40 frames a second
constexpr int kSlotFrames = 30 * 40;      // a game's turn in a pass, while the games fit twice into the run

double residentMb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakResidentMb() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double threadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// The one program run the rows share: the player, the surface the stage is drawn on, and every frame time.
struct Run {
    std::string dataDir;
    rt::HeadlessPlayer player;
    std::shared_ptr<lark::MainTimeline> root;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{nullptr, cairo_surface_destroy};
    std::vector<int> games;
    int passes = 0;
    int slotFrames = 0;
    std::map<int, std::vector<double>> frameMs;     // per game, over all passes: wall clock
    std::map<int, std::vector<double>> frameCpuMs;  // and processor time of the thread
    double residentAfterFirstPass = 0;

    void boot() {
        std::string tmpl = (fs::temp_directory_path() / "larkplay-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("no temp folder");
        dataDir = tmpl;
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
        c.dataDir = dataDir;
        player.boot(c);
        root = std::dynamic_pointer_cast<lark::MainTimeline>(player.root());
        for (int i = 0; i < 400 && root->currentLabel() != "menu"; ++i) player.frames(1);
        benchmark::DoNotOptimize(lark::Dictionary::words1()->contains("house"));
        benchmark::DoNotOptimize(lark::Dictionary::words2()->contains("house"));
        surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 700));

        // The built games: their frame shows no placeholder card.
        GameRoad road(player, *root);
        for (int n = 1; n <= 123; ++n) {
            if (!GameRoad::hasFrame(n)) continue;
            if (road.start(n, GameRoad::Mode::Normal).empty() && !road.placeholderShown()) games.push_back(n);
            road.leave(n);
        }
        const int count = std::max<int>(1, static_cast<int>(games.size()));
        slotFrames = count * kSlotFrames * 2 <= kRunFrames ? kSlotFrames : kRunFrames / (2 * count);
        passes = (kRunFrames + count * slotFrames - 1) / (count * slotFrames);  // at least the run's frames
    }

    ~Run() {
        if (player.running()) player.shutdown();
        std::error_code ec;
        if (!dataDir.empty()) fs::remove_all(dataDir, ec);
    }

    // One game's turn in a pass: its frame times in milliseconds, on the wall clock and in processor time.
    std::vector<double> playTurn(int game, int pass, std::vector<double>& cpuMs) {
        std::vector<double> ms;
        ms.reserve(static_cast<std::size_t>(slotFrames));
        cpuMs.clear();
        cpuMs.reserve(static_cast<std::size_t>(slotFrames));
        RandomPlay play(player, *root, 1000u + static_cast<unsigned>(game) + 7919u * static_cast<unsigned>(pass));
        RandomPlay::Hooks hooks;
        hooks.frame = [&](const RandomPlay::Input& input) {
            auto t0 = std::chrono::steady_clock::now();
            const double c0 = threadCpuMs();
            input();
            player.frames(1);
            cairo_t* cr = cairo_create(surface.get());
            player.renderer().drawStage(cr, *player.stage());
            cairo_destroy(cr);
            cairo_surface_flush(surface.get());
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            cpuMs.push_back(threadCpuMs() - c0);
        };
        std::string error = play.play(game, GameRoad::Mode::Normal, slotFrames, hooks);
        if (!error.empty()) std::fprintf(stderr, "game %d: %s\n", game, error.c_str());
        return ms;
    }
};

Run& run() {
    static Run* r = [] {
        auto* made = new Run();
        made->boot();
        return made;
    }();
    return *r;
}

void BM_GameTurn(benchmark::State& state, int game, int pass) {
    Run& r = run();
    std::vector<double> ms, cpuMs;
    for (auto _ : state) {
        ms = r.playTurn(game, pass, cpuMs);
        double total = 0;
        for (double m : ms) total += m;
        state.SetIterationTime(total / 1000.0);
    }
    auto& all = r.frameMs[game];
    all.insert(all.end(), ms.begin(), ms.end());
    auto& allCpu = r.frameCpuMs[game];
    allCpu.insert(allCpu.end(), cpuMs.begin(), cpuMs.end());
    if (pass == 1 && game == r.games.back()) r.residentAfterFirstPass = residentMb();
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["p50_ms"] = percentile(ms, 0.50);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["p99_cpu_ms"] = percentile(cpuMs, 0.99);
    state.counters["rss_mb"] = residentMb();
}

void BM_Memory(benchmark::State& state) {
    Run& r = run();
    for (auto _ : state) benchmark::DoNotOptimize(r.games.size());
    state.counters["games"] = static_cast<double>(r.games.size());
    state.counters["passes"] = r.passes;
    state.counters["peak_rss_mb"] = std::max(peakResidentMb(), residentMb());
    state.counters["rss_first_pass_mb"] = r.residentAfterFirstPass;
    state.counters["rss_end_mb"] = residentMb();
    state.counters["growth_mb"] = residentMb() - r.residentAfterFirstPass;
    // Each game's 99th-percentile frame over the whole run, and the worst of them.
    auto p99PerGame = [&state](const std::map<int, std::vector<double>>& perGame, const std::string& name) {
        double worst = 0;
        for (const auto& [game, ms] : perGame) {
            double p99 = percentile(ms, 0.99);
            state.counters[name + "_g" + std::to_string(game)] = p99;
            worst = std::max(worst, p99);
        }
        state.counters["worst_" + name] = worst;
    };
    p99PerGame(r.frameMs, "p99_ms");
    p99PerGame(r.frameCpuMs, "p99_cpu_ms");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Run& r = run();
    for (int pass = 1; pass <= r.passes; ++pass) {
        for (int game : r.games) {
            benchmark::RegisterBenchmark(("RandomPlay/pass" + std::to_string(pass) + "/game" + std::to_string(game)).c_str(),
                                         BM_GameTurn, game, pass)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("RandomPlay/memory", BM_Memory)->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
