/*
 * Sends each trace line to an optional sink and, when tracing is enabled, to standard error. The
 * sink is copied under the mutex and called outside it. The stderr write holds the same mutex, so
 * lines from different threads do not interleave.
 */
#include "runtime/value/Trace.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace rt {

namespace {
std::atomic<bool> gEnabled{false};
std::mutex gMutex;
std::function<void(const std::string&)>& sinkRef() {
    // A function-local static is built on first use, so a trace from another file's static
    // initializer still finds it ready.
    static std::function<void(const std::string&)> sink;
    return sink;
}
}  // namespace

void traceLine(const std::string& line) {
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        sink = sinkRef();
    }
    // Called outside the lock so a sink may itself trace.
    if (sink) sink(line);
    if (gEnabled.load()) {
        std::lock_guard<std::mutex> lock(gMutex);
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
}

void setTraceEnabled(bool on) { gEnabled.store(on); }
bool traceEnabled() { return gEnabled.load(); }

void setTraceSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(gMutex);
    sinkRef() = std::move(sink);
}

}  // namespace rt
