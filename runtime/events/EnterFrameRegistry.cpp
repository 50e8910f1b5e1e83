#include "runtime/events/EventDispatcher.h"

#include <algorithm>

namespace rt {

EnterFrameRegistry& EnterFrameRegistry::instance() {
    // Never destroyed: dispatchers that die during static destruction still unregister safely.
    static auto* registry = new EnterFrameRegistry;
    return *registry;
}

void EnterFrameRegistry::add(EventDispatcher* d) {
    if (!d) return;
    for (auto& e : entries_) {
        if (e.ptr == d && !e.life.expired()) return;
    }
    entries_.push_back(Entry{d, d->lifeToken()});
}

void EnterFrameRegistry::remove(EventDispatcher* d) {
    // Entries whose dispatcher died go too (a new object may reuse the address).
    std::erase_if(entries_, [d](const Entry& e) { return e.ptr == d || e.life.expired(); });
}

std::vector<EventDispatcherPtr> EnterFrameRegistry::snapshot() {
    std::erase_if(entries_, [](const Entry& e) { return e.life.expired(); });
    std::vector<EventDispatcherPtr> out;
    out.reserve(entries_.size());
    for (auto& e : entries_) {
        // Only shared-owned dispatchers can be held through the broadcast; a dispatcher owned some
        // other way (still under construction) is reached from the next tick on.
        if (ObjectPtr strong = e.ptr->self()) out.emplace_back(strong, e.ptr);
    }
    return out;
}

std::size_t EnterFrameRegistry::liveListenerCount() const {
    std::size_t n = 0;
    for (const auto& e : entries_) {
        if (!e.life.expired()) n += e.ptr->liveListenerCount(Event::ENTER_FRAME);
    }
    return n;
}

void EnterFrameRegistry::clear() {
    entries_.clear();
    ++generation_;
}

}  // namespace rt
