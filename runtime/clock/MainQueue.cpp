#include "runtime/clock/Clock.h"

namespace rt {

MainQueue& MainQueue::instance() {
    static MainQueue q;
    return q;
}

void MainQueue::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(mu_);
    q_.push_back(std::move(fn));
}

void MainQueue::drain() {
    // Only what was posted before the drain began runs now: work that posts more work cannot hold the
    // main thread forever; the rest runs on the next tick.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mu_);
        batch.swap(q_);
    }
    for (auto& fn : batch) fn();
}

std::size_t MainQueue::pending() const {
    std::lock_guard<std::mutex> lock(mu_);
    return q_.size();
}

}  // namespace rt
