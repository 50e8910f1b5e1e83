// Timers on the runtime clock. Every due tick fires, in time order, so a 5 ms timer ticks about 200 times a
// second whatever the frame rate. start() after stop() waits a full delay again. A running timer is kept
// alive by the scheduler, as a garbage-collected runtime would keep it.
#pragma once

#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class Timer : public EventDispatcher {
public:
    explicit Timer(double delay, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delay_; }
    void setDelay(double d);  // while running: the next tick is a full new delay from now
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n) { repeatCount_ = n; }
    int currentCount() const { return currentCount_; }
    bool running() const { return running_; }

    void start();
    void stop();
    void reset();  // stops and sets currentCount to 0

    Value get(const std::string& name) const override;  // delay, repeatCount, currentCount, running
    void set(const std::string& name, const Value& v) override;
    Value call(const std::string& name, const Args& args) override;  // start, stop, reset
    std::string className() const override { return "Timer"; }

    // Fires every timer tick due at or before `now`, in time order (the frame loop calls it).
    static void runDue(double now);
    // When the earliest running timer is due next (infinity when none runs); virtual time steps to it.
    static double nextDue();
    static std::size_t runningCount();
    static void stopAll();  // tests and shutdown

private:
    friend class TimerScheduler;
    void schedule(double due);
    void unschedule();
    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    double due_ = 0;
    std::uint64_t seq_ = 0;
};

using TimerPtr = std::shared_ptr<Timer>;

}  // namespace rt
