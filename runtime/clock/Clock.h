// Time for the whole runtime: a virtual clock for tests and a real one for the program. getTimer() reads
// milliseconds since start from the installed clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;  // milliseconds since the clock started
    static void install(std::shared_ptr<Clock> c);
    static Clock& current();
};

class VirtualClock : public Clock {
public:
    double now() const override { return t_; }
    void advance(double ms) { t_ += ms; }
    void set(double ms) { t_ = ms; }

private:
    double t_ = 0;
};

class RealClock : public Clock {
public:
    RealClock();
    double now() const override;

private:
    std::int64_t start_;
};

int getTimer();  // whole milliseconds since start

// Work handed to the main thread from other threads (network completions); drained by the frame loop.
class MainQueue {
public:
    static MainQueue& instance();
    void post(std::function<void()> fn);
    void drain();  // runs everything posted so far, on the calling (main) thread
    std::size_t pending() const;

private:
    mutable std::mutex mu_;
    std::vector<std::function<void()>> q_;
};

}  // namespace rt
