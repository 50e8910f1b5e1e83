#include "runtime/clock/Timer.h"

#include <cmath>
#include <limits>
#include <set>

#include "runtime/clock/Clock.h"

namespace rt {

namespace {

struct Entry {
    double due;
    std::uint64_t seq;  // ties at one instant fire in the order they were scheduled
    Timer* timer;
    TimerPtr keep;      // running timers stay alive as long as they run
    bool operator<(const Entry& o) const { return due != o.due ? due < o.due : seq < o.seq; }
};

// Never destroyed: timers still running at exit must not find a dead schedule in their destructors.
std::set<Entry>& timerQueue() {
    static auto* s = new std::set<Entry>();
    return *s;
}

std::uint64_t nextSeq = 0;

// A timer that fell further behind than this (the machine was suspended, the program stalled) skips the
// missed ticks instead of firing thousands at once.
constexpr double kMaxLagMs = 1000;

double sanitizeDelay(double d) {
    if (!(d >= 1)) return 1;  // NaN, zero and negative delays would fire without end
    return std::min(d, 2147483647.0);
}

}  // namespace

Timer::Timer(double delay, int repeatCount) : delay_(sanitizeDelay(delay)), repeatCount_(repeatCount) {}

Timer::~Timer() {
    // Only a timer that is not shared-owned can die while running; its entry holds no reference.
    if (running_) unschedule();
}

void Timer::schedule(double due) {
    due_ = due;
    seq_ = ++nextSeq;
    timerQueue().insert(Entry{due_, seq_, this, std::static_pointer_cast<Timer>(self())});
}

void Timer::unschedule() {
    auto& s = timerQueue();
    auto it = s.find(Entry{due_, seq_, nullptr, nullptr});
    if (it != s.end()) s.erase(it);
}

void Timer::setDelay(double d) {
    ObjectPtr keep = self();
    delay_ = sanitizeDelay(d);
    if (running_) {
        unschedule();
        schedule(Clock::current().now() + delay_);
    }
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    schedule(Clock::current().now() + delay_);
}

void Timer::stop() {
    if (!running_) return;
    ObjectPtr keep = self();  // the schedule may hold the last reference
    running_ = false;
    unschedule();
}

void Timer::reset() {
    ObjectPtr keep = self();
    stop();
    currentCount_ = 0;
}

void Timer::runDue(double now) {
    auto& s = timerQueue();
    while (!s.empty() && s.begin()->due <= now) {
        Entry e = *s.begin();
        s.erase(s.begin());
        Timer* t = e.timer;
        ++t->currentCount_;
        bool complete = t->repeatCount_ > 0 && t->currentCount_ >= t->repeatCount_;
        if (complete) {
            t->running_ = false;
        } else {
            double next = e.due + t->delay_;
            if (next < now - kMaxLagMs) next = now;
            t->schedule(next);
        }
        std::weak_ptr<void> alive = t->lifeToken();  // a timer held by value may die in its handler
        t->dispatchEvent(TimerEvent(TimerEvent::TIMER));
        if (complete && !alive.expired()) t->dispatchEvent(TimerEvent(TimerEvent::TIMER_COMPLETE));
    }
}

double Timer::nextDue() {
    auto& s = timerQueue();
    return s.empty() ? std::numeric_limits<double>::infinity() : s.begin()->due;
}

std::size_t Timer::runningCount() { return timerQueue().size(); }

void Timer::stopAll() {
    std::set<Entry> all;
    all.swap(timerQueue());
    for (auto& e : all) e.timer->running_ = false;
}

Value Timer::get(const std::string& name) const {
    if (name == "delay") return delay_;
    if (name == "repeatCount") return repeatCount_;
    if (name == "currentCount") return currentCount_;
    if (name == "running") return running_;
    return EventDispatcher::get(name);
}

void Timer::set(const std::string& name, const Value& v) {
    if (name == "delay") return setDelay(v.toNumber());
    if (name == "repeatCount") return setRepeatCount(v.toInt());
    if (name == "currentCount" || name == "running") return;  // read-only
    EventDispatcher::set(name, v);
}

Value Timer::call(const std::string& name, const Args& args) {
    if (name == "start") return start(), Value();
    if (name == "stop") return stop(), Value();
    if (name == "reset") return reset(), Value();
    return EventDispatcher::call(name, args);
}

}  // namespace rt
