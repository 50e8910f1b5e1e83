// Start-up as a user meets it, measured on the whole process: the program is spawned and waited for, so the
// dynamic loader, static set-up, page faults, file reads and the first store writes all count.
//   BM_ProcessToMenu/1/0  `larkspoon --headless --data-dir <fresh> --script <frames to the menu>` on document/
//   BM_ProcessToMenu/5/0  the same on a document grown to five times document/'s size (GrownDocument.h)
//   BM_ProcessToMenu/N/1  the same with the data folder in memory (/dev/shm): a first run to the menu writes
//                         its stores 48 times, each write synced to disk, and on a busy disk that is most of
//                         the wall time
//   BM_ProcessHelp      `larkspoon --help`: the floor every start pays (loading and static set-up)
//   BM_WindowFirstFrame/0 the window under a virtual display (Xvfb): from the spawn to the first frame shown
//   BM_WindowFirstFrame/1 the same with the data folder in memory and a session bus address that answers at
//                         once, as on a desktop: with no address at all, SDL's bus library forks to launch a
//                         bus (dbus-launch) when the video starts, which a desktop session never does
// Wall time is the benchmark's time (median of the repetitions); the counter cpu_ms is the process's own
// CPU time (user + system). The run is checked: it must end on the menu, or the benchmark fails.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/GrownDocument.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/SourceDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path scratch() {
    static const fs::path dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "larkproc-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        return fs::path(tmpl);
    }();
    return dir;
}

// How many frames the splash runs before the root stands on "menu", counted in this process.
int framesToMenu() {
    static const int frames = [] {
        fs::path data = scratch() / "count";
        fs::create_directories(data);
        rt::HeadlessPlayer player;
        rt::HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/document");
        c.dataDir = data.string();
        player.boot(c);
        int n = 0;
        while (player.read("currentLabel").toString() != "menu" && n < 1000) player.frames(1), ++n;
        player.shutdown();
        rt::SharedObject::closeAll();
        return n;
    }();
    return frames;
}

fs::path document(int factor) {
    if (factor == 1) return rt::sourcePath("/document");
    fs::path dir = scratch() / ("document-x" + std::to_string(factor));
    if (!fs::exists(dir)) lark::bench::growDocument(rt::sourcePath("/document"), dir, factor);
    return dir;
}

struct Run {
    bool ok = false;
    double wallSeconds = 0, cpuSeconds = 0;
    double markSeconds = -1;  // when `mark` was seen on standard error
    std::string out, err;
};

// Spawns the program and waits for it; with `mark`, notes when that text first appears on standard error.
Run spawn(std::vector<std::string> args, const std::vector<std::string>& env = {}, const std::string& mark = "") {
    args.insert(args.begin(), LARK_BIN);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore(env);
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    int out[2], err[2];
    Run r;
    if (pipe(out) != 0 || pipe(err) != 0) return r;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addclose(&fa, err[0]);
    auto start = Clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        close(out[0]);
        close(err[0]);
        return r;
    }
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    char buf[4096];
    while (open > 0 && poll(fds, 2, 30000) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
                continue;
            }
            (i == 0 ? r.out : r.err).append(buf, static_cast<std::size_t>(n));
            if (i == 1 && !mark.empty() && r.markSeconds < 0 && r.err.find(mark) != std::string::npos)
                r.markSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    for (auto& f : fds)
        if (f.fd >= 0) close(f.fd);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    r.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    r.cpuSeconds = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
                   static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

fs::path freshDataFolder(bool inMemory = false) {
    static int n = 0;
    fs::path base = scratch();
    if (inMemory && fs::is_directory("/dev/shm")) base = fs::path("/dev/shm") / scratch().filename();
    fs::path dir = base / ("data" + std::to_string(++n));
    fs::create_directories(dir);
    return dir;
}

void BM_ProcessToMenu(benchmark::State& state) {
    const fs::path doc = document(static_cast<int>(state.range(0)));
    const fs::path script = scratch() / "to-menu.txt";
    std::ofstream(script) << "frames " << framesToMenu() << "\nprint currentLabel\n";
    auto once = [&] {
        return spawn({"--headless", "--data-dir", freshDataFolder(state.range(1) == 1).string(), "--document",
                      doc.string(), "--script", script.string()});
    };
    once();  // the files in the page cache, as on any start but the first after a reboot
    double cpu = 0;
    for (auto _ : state) {
        Run r = once();
        if (!r.ok || r.out.find("currentLabel = \"menu\"") == std::string::npos) {
            state.SkipWithError(("the run did not reach the menu: " + r.err).c_str());
            break;
        }
        state.SetIterationTime(r.wallSeconds);
        cpu += r.cpuSeconds;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::directory_iterator(doc))
        if (e.path().extension() == ".json") bytes += fs::file_size(e.path());
    state.counters["document_kb"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_ProcessToMenu)->Args({1, 0})->Args({5, 0})->Args({1, 1})->Args({5, 1})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(11)->ReportAggregatesOnly(true);

void BM_ProcessHelp(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        Run r = spawn({"--help"});
        state.SetIterationTime(r.wallSeconds);
        cpu += r.cpuSeconds;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProcessHelp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(11)
    ->ReportAggregatesOnly(true);

// A virtual X display for the window's figure, started once; empty when Xvfb is not installed.
std::string virtualDisplay() {
    static pid_t server = 0;
    static const std::string display = [] {
        int fds[2];
        if (pipe(fds) != 0) return std::string();
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "800x1000x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addclose(&fa, fds[0]);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawnp(&server, "Xvfb", &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        close(fds[1]);
        std::string number;
        char c;
        while (rc == 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return std::string();
        std::atexit([] {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        });
        return ":" + number;
    }();
    return display;
}

void BM_WindowFirstFrame(benchmark::State& state) {
    std::string display = virtualDisplay();
    if (display.empty()) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    const bool desktop = state.range(0) == 1;
    std::vector<std::string> env = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"};
    if (desktop) env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (scratch() / "no-bus").string());
    auto once = [&] {
        return spawn({"--frames", "2", "--mute", "--trace", "--data-dir", freshDataFolder(desktop).string()}, env,
                     "first frame shown");
    };
    once();
    double cpu = 0;
    for (auto _ : state) {
        Run r = once();
        if (!r.ok || r.markSeconds < 0) {
            state.SkipWithError(("the window showed no frame: " + r.err).c_str());
            break;
        }
        state.SetIterationTime(r.markSeconds);
        cpu += r.cpuSeconds;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(11)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(fs::path("/dev/shm") / scratch().filename(), ec);
    fs::remove_all(scratch(), ec);
    return 0;
}
