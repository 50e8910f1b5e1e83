// Listener registry and dispatch. A listener is identified by (object, method): adding the same pair twice
// registers it once, and any code holding the pair can remove it. Listeners hold their owner weakly (an
// owner that has been destroyed is skipped), and the owner is kept alive while its listener runs.
#pragma once

#include <cstdint>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/value/Object.h"

namespace rt {

// Identity of a listener: the owning object and the bytes of a member-function pointer (or a tag).
struct ListenerKey {
    const void* owner = nullptr;
    std::string method;
    bool operator==(const ListenerKey& o) const { return owner == o.owner && method == o.method; }
};

template <class C, class M>
ListenerKey listenerKey(const C* owner, M C::*m) {
    std::string bytes(sizeof(m), '\0');
    std::memcpy(bytes.data(), &m, sizeof(m));
    return ListenerKey{owner, bytes};
}

class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    using Handler = std::function<void(Event&)>;

    // Member listener: obj->addEventListener(MouseEvent::MOUSE_DOWN, this, &Game::onDown).
    // The handler may take Event& or any subclass (MouseEvent&, TimerEvent&...).
    template <class C, class E>
    void addEventListener(const std::string& type, C* owner, void (C::*m)(E&), bool useCapture = false,
                          int priority = 0) {
        addListener(type, listenerKey(owner, m), owner ? owner->lifeToken() : std::weak_ptr<void>(),
                    ownerRef(owner), [owner, m](Event& e) { (owner->*m)(static_cast<E&>(e)); }, useCapture,
                    priority);
    }
    // Handlers that also serve direct calls with no event take a pointer: void finalStart(Event* e = nullptr).
    template <class C, class E>
    void addEventListener(const std::string& type, C* owner, void (C::*m)(E*), bool useCapture = false,
                          int priority = 0) {
        addListener(type, listenerKey(owner, m), owner ? owner->lifeToken() : std::weak_ptr<void>(),
                    ownerRef(owner), [owner, m](Event& e) { (owner->*m)(static_cast<E*>(&e)); }, useCapture,
                    priority);
    }
    template <class C, class E>
    void removeEventListener(const std::string& type, C* owner, void (C::*m)(E*), bool useCapture = false) {
        removeListener(type, listenerKey(owner, m), useCapture);
    }
    template <class C, class E>
    bool hasListener(const std::string& type, C* owner, void (C::*m)(E*)) const {
        return hasListenerKey(type, listenerKey(owner, m));
    }
    template <class C, class E>
    void removeEventListener(const std::string& type, C* owner, void (C::*m)(E&), bool useCapture = false) {
        removeListener(type, listenerKey(owner, m), useCapture);
    }
    template <class C, class E>
    bool hasListener(const std::string& type, C* owner, void (C::*m)(E&)) const {
        return hasListenerKey(type, listenerKey(owner, m));
    }

    // Free listener with an explicit identity (tag); held strongly, removed by the same tag.
    void addEventListener(const std::string& type, const std::string& tag, Handler h, bool useCapture = false,
                          int priority = 0);
    void removeEventListener(const std::string& type, const std::string& tag, bool useCapture = false);

    bool hasEventListener(const std::string& type) const;
    // Listeners of `type` that can still run (their owner, if any, is alive).
    std::size_t liveListenerCount(const std::string& type) const;
    // True when this object or an ancestor (display objects) listens for `type`.
    virtual bool willTrigger(const std::string& type) const { return hasEventListener(type); }
    void removeAllListeners();

    // Dispatch: display objects build the capture/target/bubble path from their ancestors; other
    // dispatchers deliver at target only. Returns false when the default was prevented.
    virtual bool dispatchEvent(const std::shared_ptr<Event>& e);
    bool dispatchEvent(const Event& e) { return dispatchEvent(e.clone()); }

    // Delivery to this object's listeners for one phase (used by the dispatch path).
    void deliver(Event& e, bool capturePhase);

    std::string className() const override { return "EventDispatcher"; }

protected:
    void addListener(const std::string& type, ListenerKey key, std::weak_ptr<void> life,
                     std::function<ObjectPtr()> lock, Handler h, bool useCapture, int priority);
    void removeListener(const std::string& type, const ListenerKey& key, bool useCapture);
    bool hasListenerKey(const std::string& type, const ListenerKey& key) const;

private:
    template <class C>
    static std::function<ObjectPtr()> ownerRef(C* owner) {
        if (!owner) return {};
        Object* o = owner;
        return [o]() { return o->self(); };
    }

    struct Listener {
        std::string type;
        ListenerKey key;
        std::weak_ptr<void> life;        // expired: owner gone, listener skipped and dropped
        bool weakOwner = false;          // false for free listeners (no owner)
        std::function<ObjectPtr()> lock; // strong ref to the owner for the duration of a call
        Handler handler;
        bool capture = false;
        int priority = 0;
        bool removed = false;
        std::uint64_t order = 0;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::uint64_t nextOrder_ = 0;

    friend class FrameLoop;
};

using EventDispatcherPtr = std::shared_ptr<EventDispatcher>;

// Registry of dispatchers that listen for ENTER_FRAME, on or off the display list (held weakly).
// The frame loop broadcasts to them each tick in registration order.
class EnterFrameRegistry {
public:
    static EnterFrameRegistry& instance();
    void add(EventDispatcher* d);
    void remove(EventDispatcher* d);
    // Snapshot of the live dispatchers, each held strongly while the broadcast runs.
    std::vector<EventDispatcherPtr> snapshot();
    // Forgets every listener: a new run of the player starts here. Each clear starts a new generation, so
    // code that registered once can tell that its registration is gone.
    void clear();
    std::uint64_t generation() const { return generation_; }
    // Enter-frame listeners that can still run, over every live dispatcher: what leak checks compare.
    std::size_t liveListenerCount() const;

private:
    struct Entry {
        EventDispatcher* ptr;
        std::weak_ptr<void> life;
    };
    std::vector<Entry> entries_;
    std::uint64_t generation_ = 0;
};

}  // namespace rt
