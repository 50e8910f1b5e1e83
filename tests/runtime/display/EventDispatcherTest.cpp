/*
 * Checks the event dispatcher on its own, without a display list. Ear is a listener owner that
 * logs its name and can run extra code inside its handler. Most tests register (owner pointer,
 * member function) pairs; the rest use tagged closures. The tests cover duplicate handling,
 * removal during a dispatch, priority, what happens when an owner or dispatcher dies, and the
 * EnterFrameRegistry. That registry is one shared instance, so the fixture clears it before and
 * after each test to keep snapshots and counts to this test's own dispatchers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {
namespace {

// A listener owner that records what it hears.
struct Ear : Object {
    // A member function is bound to this Ear, so it and log are what each handler reports.
    std::string name;
    std::vector<std::string>* log = nullptr;
    // extra lets a test change dispatcher state while its listener is running.
    std::function<void(Ear&, Event&)> extra;  // runs inside the handler
    explicit Ear(std::string n, std::vector<std::string>* l = nullptr) : name(std::move(n)), log(l) {}
    void hear(Event& e) {
        if (log) log->push_back(name);
        if (extra) extra(*this, e);
    }
    void other(Event&) {
        if (log) log->push_back(name + ".other");
    }
    // It takes TimerEvent&, not Event&, to show that a handler may take an event subclass.
    void timer(TimerEvent&) {
        if (log) log->push_back(name + ".timer");
    }
};

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { EnterFrameRegistry::instance().clear(); }
    void TearDown() override { EnterFrameRegistry::instance().clear(); }
    void ping() { d->dispatchEvent(Event("ping")); }
    std::vector<std::string> log;
    std::shared_ptr<EventDispatcher> d = std::make_shared<EventDispatcher>();
};

// A listener is identified by the owner and method together, so only the exact repeat is ignored,
// and the log keeps registration order.
TEST_F(EventDispatcherTest, ListenerIdentityIsObjectAndMethod) {
    auto a = std::make_shared<Ear>("a", &log);
    auto b = std::make_shared<Ear>("b", &log);
    d->addEventListener("ping", a.get(), &Ear::hear);
    d->addEventListener("ping", a.get(), &Ear::hear);  // same pair: no second registration
    d->addEventListener("ping", a.get(), &Ear::other);  // same object, other method
    d->addEventListener("ping", b.get(), &Ear::hear);   // same method, other object
    ping();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a.other", "b"}));
}

// Removal needs only the dispatcher, owner pointer and method, not a handle returned at
// registration.
TEST_F(EventDispatcherTest, AnyCodeHoldingThePairCanRemoveIt) {
    auto a = std::make_shared<Ear>("a", &log);
    d->addEventListener("ping", a.get(), &Ear::hear);
    d->addEventListener("ping", a.get(), &Ear::other);
    // Somebody else (here: a free function with only the pointers) removes one of them.
    auto removeFromElsewhere = [](EventDispatcher& disp, Ear* who) { disp.removeEventListener("ping", who, &Ear::hear); };
    removeFromElsewhere(*d, a.get());
    ping();
    EXPECT_EQ(log, (std::vector<std::string>{"a.other"}));
    EXPECT_FALSE(d->hasListener("ping", a.get(), &Ear::hear));
    EXPECT_TRUE(d->hasListener("ping", a.get(), &Ear::other));
    // Removing what is not registered is harmless.
    d->removeEventListener("ping", a.get(), &Ear::hear);
    d->removeEventListener("other", a.get(), &Ear::other);
    EXPECT_TRUE(d->hasEventListener("ping"));
}

// a removes b, which then never runs in this dispatch. c, added during the dispatch, waits for the
// next one, and a's removal of itself means the second ping reaches only c.
TEST_F(EventDispatcherTest, RemovalAndAdditionDuringDispatch) {
    auto a = std::make_shared<Ear>("a", &log);
    auto b = std::make_shared<Ear>("b", &log);
    auto c = std::make_shared<Ear>("c", &log);
    a->extra = [&](Ear&, Event&) {
        d->removeEventListener("ping", b.get(), &Ear::hear);  // b was due later in this dispatch
        d->addEventListener("ping", c.get(), &Ear::hear);     // c waits for the next dispatch
        d->removeEventListener("ping", a.get(), &Ear::hear);  // a removes itself
    };
    d->addEventListener("ping", a.get(), &Ear::hear);
    d->addEventListener("ping", b.get(), &Ear::hear);
    ping();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    ping();
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST_F(EventDispatcherTest, PriorityFirstThenRegistrationOrder) {
    std::vector<std::shared_ptr<Ear>> ears;
    // With priorities 0, 5, -1, 5, higher priority runs first and equal priorities keep
    // registration order, giving p5a, p5b, p0, m1.
    for (auto [name, prio] : std::vector<std::pair<const char*, int>>{{"p0", 0}, {"p5a", 5}, {"m1", -1}, {"p5b", 5}}) {
        ears.push_back(std::make_shared<Ear>(name, &log));
        d->addEventListener("ping", ears.back().get(), &Ear::hear, false, prio);
    }
    ping();
    EXPECT_EQ(log, (std::vector<std::string>{"p5a", "p5b", "p0", "m1"}));
}

// Pair listeners do not keep their owner alive: a dead owner is skipped and its entry dropped, so
// once both owners die hasEventListener is false.
TEST_F(EventDispatcherTest, DestroyedOwnerIsSkippedAndDropped) {
    auto a = std::make_shared<Ear>("a", &log);
    auto b = std::make_shared<Ear>("b", &log);
    d->addEventListener("ping", a.get(), &Ear::hear);
    d->addEventListener("ping", b.get(), &Ear::hear);
    a.reset();
    ping();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    b.reset();
    EXPECT_FALSE(d->hasEventListener("ping"));
    ping();
    EXPECT_EQ(log.size(), 1u);
}

// While a listener runs, its owner and the dispatcher are kept alive even after every outside
// reference is dropped; both are freed once the dispatch ends.
TEST_F(EventDispatcherTest, OwnerAndDispatcherStayAliveWhileTheirListenerRuns) {
    auto owner = std::make_shared<Ear>("a", &log);
    std::weak_ptr<Ear> watch = owner;
    std::weak_ptr<EventDispatcher> watchD = d;
    int seenAfterDrop = 0;
    owner->extra = [&](Ear& self, Event&) {
        owner.reset();  // the last outside reference to the owner...
        d.reset();      // ...and to the dispatcher go away mid-call
        // The name "a" has size 1, which is what the assertion below expects.
        seenAfterDrop = static_cast<int>(self.name.size());  // still valid here
    };
    auto later = std::make_shared<Ear>("later", &log);
    auto disp = d;
    disp->addEventListener("ping", owner.get(), &Ear::hear);
    disp->addEventListener("ping", later.get(), &Ear::hear);
    disp.reset();
    // The dispatch is started through a raw pointer, so only the dispatcher itself can keep it
    // alive during the call.
    EventDispatcher* raw = d.get();  // no temporary reference keeps it alive
    raw->dispatchEvent(Event("ping"));
    EXPECT_EQ(seenAfterDrop, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "later"}));  // the dispatch went on to the end
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(watchD.expired());
}

TEST_F(EventDispatcherTest, HandlersMayTakeTheEventSubclass) {
    auto a = std::make_shared<Ear>("a", &log);
    d->addEventListener(TimerEvent::TIMER, a.get(), &Ear::timer);
    d->dispatchEvent(TimerEvent(TimerEvent::TIMER));
    EXPECT_EQ(log, (std::vector<std::string>{"a.timer"}));
}

// A tagged closure is held strongly, and a second add with the same tag is ignored, so calls is 1,
// not 101.
TEST_F(EventDispatcherTest, TaggedListenersAreHeldStronglyAndRemovedByTag) {
    int calls = 0;
    auto counted = std::make_shared<int>(0);
    d->addEventListener("ping", "count", [&calls, counted](Event&) { ++calls, ++*counted; });
    d->addEventListener("ping", "count", [&calls](Event&) { calls += 100; });  // same tag: registered once
    std::weak_ptr<int> w = counted;
    counted.reset();
    ping();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(w.expired());
    d->removeEventListener("ping", "count");
    ping();
    EXPECT_EQ(calls, 1);
    // Removing by tag frees the closure and with it the last reference to counted.
    EXPECT_TRUE(w.expired());
}

TEST_F(EventDispatcherTest, StopImmediatePropagationEndsTheDispatchAtOnce) {
    auto a = std::make_shared<Ear>("a", &log);
    auto b = std::make_shared<Ear>("b", &log);
    a->extra = [](Ear&, Event& e) { e.stopImmediatePropagation(); };
    d->addEventListener("ping", a.get(), &Ear::hear);
    d->addEventListener("ping", b.get(), &Ear::hear);
    ping();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

// The same Event is sent through two dispatchers; each listener sees its own dispatcher as target
// and currentTarget at the target phase.
TEST_F(EventDispatcherTest, TargetIsTheDispatcherAndARedispatchedEventIsACopy) {
    auto a = std::make_shared<Ear>("a", &log);
    std::vector<EventDispatcher*> targets;
    a->extra = [&](Ear&, Event& e) {
        targets.push_back(e.target.get());
        EXPECT_EQ(e.currentTarget.get(), e.target.get());
        EXPECT_EQ(e.eventPhase, Event::AT_TARGET);
    };
    auto other = std::make_shared<EventDispatcher>();
    d->addEventListener("ping", a.get(), &Ear::hear);
    other->addEventListener("ping", a.get(), &Ear::hear);
    auto e = std::make_shared<Event>("ping");
    d->dispatchEvent(e);
    other->dispatchEvent(e);
    EXPECT_EQ(targets, (std::vector<EventDispatcher*>{d.get(), other.get()}));
    // The original still names d, so the second dispatch must have worked on a copy.
    EXPECT_EQ(e->target.get(), d.get());  // the original keeps its first target
}

// The registry holds each dispatcher with at least one enterFrame listener once, in the order of
// its first registration; other event types do not register a dispatcher.
TEST_F(EventDispatcherTest, EnterFrameListenersRegisterTheirDispatcher) {
    auto& reg = EnterFrameRegistry::instance();
    auto a = std::make_shared<Ear>("a", &log);
    auto d2 = std::make_shared<EventDispatcher>();
    d->addEventListener(Event::ENTER_FRAME, a.get(), &Ear::hear);
    d->addEventListener(Event::ENTER_FRAME, a.get(), &Ear::other);
    d2->addEventListener(Event::ENTER_FRAME, a.get(), &Ear::hear);
    d->addEventListener("ping", a.get(), &Ear::hear);
    auto snap = reg.snapshot();
    ASSERT_EQ(snap.size(), 2u);
    EXPECT_EQ(snap[0].get(), d.get());  // registration order
    EXPECT_EQ(snap[1].get(), d2.get());

    d->removeEventListener(Event::ENTER_FRAME, a.get(), &Ear::hear);
    // d still has its enterFrame listener on other, so it stays in the registry.
    EXPECT_EQ(reg.snapshot().size(), 2u);  // one enterFrame listener left on d
    d->removeEventListener(Event::ENTER_FRAME, a.get(), &Ear::other);
    snap = reg.snapshot();
    ASSERT_EQ(snap.size(), 1u);
    EXPECT_EQ(snap[0].get(), d2.get());
    // The snapshot holds strong references, as the next test shows; it is cleared here so that
    // resetting d2 can free it.
    snap.clear();

    d2.reset();  // a dying dispatcher leaves the registry
    EXPECT_TRUE(reg.snapshot().empty());
}

// Holding a snapshot keeps its dispatchers alive for a frame pass even after their owners drop
// them.
TEST_F(EventDispatcherTest, EnterFrameSnapshotHoldsDispatchersThatTheirOwnersDrop) {
    auto a = std::make_shared<Ear>("a", &log);
    std::weak_ptr<EventDispatcher> w = d;
    d->addEventListener(Event::ENTER_FRAME, a.get(), &Ear::hear);
    auto snap = EnterFrameRegistry::instance().snapshot();
    d.reset();
    ASSERT_FALSE(w.expired());
    for (auto& x : snap) x->dispatchEvent(Event(Event::ENTER_FRAME));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    snap.clear();
    EXPECT_TRUE(w.expired());
    EXPECT_TRUE(EnterFrameRegistry::instance().snapshot().empty());
}

// The count is listeners that can still run: a.hear and b.hear on d plus the tick closure on d2
// make 3.
TEST_F(EventDispatcherTest, LiveEnterFrameListenersAreCountedUntilRemovedOrTheirOwnerDies) {
    auto& reg = EnterFrameRegistry::instance();
    auto a = std::make_shared<Ear>("a", &log);
    auto b = std::make_shared<Ear>("b", &log);
    auto d2 = std::make_shared<EventDispatcher>();
    d->addEventListener(Event::ENTER_FRAME, a.get(), &Ear::hear);
    d->addEventListener(Event::ENTER_FRAME, a.get(), &Ear::hear);  // the same pair counts once
    d->addEventListener(Event::ENTER_FRAME, b.get(), &Ear::hear);
    d->addEventListener("ping", a.get(), &Ear::other);              // other types do not count
    d2->addEventListener(Event::ENTER_FRAME, "tick", [](Event&) {});
    EXPECT_EQ(reg.liveListenerCount(), 3u);

    // b's listener stays registered, but its owner is gone, so it stops counting.
    b.reset();  // a listener whose owner died can never run again
    EXPECT_EQ(reg.liveListenerCount(), 2u);
    d2->removeEventListener(Event::ENTER_FRAME, "tick");
    EXPECT_EQ(reg.liveListenerCount(), 1u);
    d.reset();  // nor can one of a dispatcher that died
    EXPECT_EQ(reg.liveListenerCount(), 0u);
}

}  // namespace
}  // namespace rt
