#include "runtime/events/EventDispatcher.h"

#include <algorithm>

namespace rt {

namespace {

ListenerKey tagKey(const std::string& tag) {
    // Member keys always carry an owner; a null owner keeps tags apart from them.
    return ListenerKey{nullptr, "tag:" + tag};
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    for (auto& l : listeners_) {
        if (l->type == Event::ENTER_FRAME) {
            EnterFrameRegistry::instance().remove(this);
            break;
        }
    }
}

void EventDispatcher::addListener(const std::string& type, ListenerKey key, std::weak_ptr<void> life,
                                  std::function<ObjectPtr()> lock, Handler h, bool useCapture, int priority) {
    if (!h) return;
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        auto& l = listeners_[i];
        if (l->type != type || l->capture != useCapture || !(l->key == key)) continue;
        if (l->weakOwner && l->life.expired()) {
            // A dead owner whose address was reused: the old entry is stale.
            l->removed = true;
            listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
        return;  // the same (object, method) registers once
    }
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->key = std::move(key);
    l->weakOwner = static_cast<bool>(lock);
    l->life = std::move(life);
    l->lock = std::move(lock);
    l->handler = std::move(h);
    l->capture = useCapture;
    l->priority = priority;
    l->order = nextOrder_++;
    // Kept sorted: higher priority first, then registration order.
    auto at = std::find_if(listeners_.begin(), listeners_.end(),
                           [priority](const std::shared_ptr<Listener>& x) { return x->priority < priority; });
    listeners_.insert(at, std::move(l));
    if (type == Event::ENTER_FRAME) EnterFrameRegistry::instance().add(this);
}

void EventDispatcher::removeListener(const std::string& type, const ListenerKey& key, bool useCapture) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        auto& l = *it;
        if (l->type == type && l->capture == useCapture && l->key == key) {
            l->removed = true;  // a dispatch in progress holds a snapshot; this stops the call there
            listeners_.erase(it);
            break;
        }
    }
    if (type == Event::ENTER_FRAME && !hasEventListener(Event::ENTER_FRAME))
        EnterFrameRegistry::instance().remove(this);
}

bool EventDispatcher::hasListenerKey(const std::string& type, const ListenerKey& key) const {
    for (auto& l : listeners_) {
        if (l->type == type && l->key == key && !(l->weakOwner && l->life.expired())) return true;
    }
    return false;
}

void EventDispatcher::addEventListener(const std::string& type, const std::string& tag, Handler h, bool useCapture,
                                       int priority) {
    addListener(type, tagKey(tag), {}, {}, std::move(h), useCapture, priority);
}

void EventDispatcher::removeEventListener(const std::string& type, const std::string& tag, bool useCapture) {
    removeListener(type, tagKey(tag), useCapture);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    for (auto& l : listeners_) {
        if (l->type == type && !(l->weakOwner && l->life.expired())) return true;
    }
    return false;
}

std::size_t EventDispatcher::liveListenerCount(const std::string& type) const {
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(), [&type](const auto& l) {
        return l->type == type && !(l->weakOwner && l->life.expired());
    }));
}

void EventDispatcher::removeAllListeners() {
    bool enterFrame = false;
    for (auto& l : listeners_) {
        l->removed = true;
        enterFrame = enterFrame || l->type == Event::ENTER_FRAME;
    }
    listeners_.clear();
    if (enterFrame) EnterFrameRegistry::instance().remove(this);
}

bool EventDispatcher::dispatchEvent(const std::shared_ptr<Event>& in) {
    if (!in) return true;
    // Redispatching an event that already travelled works on a fresh copy, as in the language.
    std::shared_ptr<Event> e = in;
    if (e->target) {
        e = in->clone();
        e->resetPropagation();
    }
    ObjectPtr keep = self();  // the dispatcher outlives its own dispatch
    EventDispatcherPtr me = keep ? EventDispatcherPtr(keep, this) : nullptr;
    e->target = me;
    e->currentTarget = me;
    e->eventPhase = Event::AT_TARGET;
    deliver(*e, false);
    e->currentTarget = nullptr;
    return !e->isDefaultPrevented();
}

void EventDispatcher::deliver(Event& e, bool capturePhase) {
    if (listeners_.empty()) return;
    // Snapshot: listeners added now wait for the next dispatch; removed ones are flagged and skipped.
    std::shared_ptr<Listener> one;
    std::vector<std::shared_ptr<Listener>> many;
    for (auto& l : listeners_) {
        if (l->type != e.type || l->capture != capturePhase) continue;
        if (!one) {
            one = l;
        } else {
            if (many.empty()) many.push_back(one);
            many.push_back(l);
        }
    }
    if (!one) return;
    std::weak_ptr<void> alive = lifeToken();
    auto run = [&](const std::shared_ptr<Listener>& l) -> bool {
        if (l->removed) return true;
        if (l->weakOwner && l->life.expired()) {
            removeListener(l->type, l->key, l->capture);
            return true;
        }
        ObjectPtr hold = l->lock ? l->lock() : nullptr;  // the owner stays alive during its call
        l->handler(e);
        // A dispatcher that nobody shares can be destroyed by its own listener; stop touching it then.
        if (alive.expired()) return false;
        return !e.immediatePropagationStopped();
    };
    if (many.empty()) {
        run(one);
        return;
    }
    for (auto& l : many) {
        if (!run(l)) break;
    }
}

}  // namespace rt
