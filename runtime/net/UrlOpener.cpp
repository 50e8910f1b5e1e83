/*
 * Keeps one process-wide opener behind a mutex. open() uses the installed function when there is
 * one; otherwise it starts xdg-open with posix_spawnp and records the child's pid. reap() later
 * collects finished children without blocking, and every spawn reaps first.
 */
#include "runtime/net/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "runtime/value/Trace.h"

extern char** environ;

namespace rt {

namespace {

struct OpenerState {
    std::mutex mu;
    UrlOpener::Fn opener;
    std::vector<pid_t> children;
};

OpenerState& state() {
    static OpenerState s;
    return s;
}

}  // namespace

void UrlOpener::set(Fn opener) {
    std::lock_guard<std::mutex> lock(state().mu);
    state().opener = std::move(opener);
}

bool UrlOpener::open(const std::string& url) {
    Fn opener;
    {
        std::lock_guard<std::mutex> lock(state().mu);
        // The function is copied under the lock and called after the lock is released, so an
        // opener that itself calls set() or open() does not lock the non-recursive mutex twice.
        opener = state().opener;
    }
    return opener ? opener(url) : spawnXdgOpen(url);
}

bool UrlOpener::spawnXdgOpen(const std::string& url) {
    reap();
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns an error number rather than setting errno, hence
    // strerror(err).
    const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        traceLine(std::string("navigateToURL: cannot start xdg-open: ") + std::strerror(err));
        return false;
    }
    std::lock_guard<std::mutex> lock(state().mu);
    state().children.push_back(pid);
    return true;
}

void UrlOpener::reap() {
    std::lock_guard<std::mutex> lock(state().mu);
    auto& kids = state().children;
    // waitpid with WNOHANG returns 0 while a child still runs, so only pids that have ended, or
    // that waitpid rejects with -1, are dropped.
    std::erase_if(kids, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace rt
