/*
 * Checks how an event moves through a nested display list. The fixture builds stage > a > b > c,
 * with a capture and a bubble listener on each object. Every listener logs "name:phase" into log,
 * checks that the target is c, and then calls the optional hook, which is how a test acts inside a
 * dispatch. a and b are offset and b is scaled, so the mouse test can check local coordinates at
 * each level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/runtime/display/DisplayTestUtil.h"

namespace rt {
namespace {

using test::nameOf;

// stage > a > b > c, each listening in both phases and logging "name:phase".
class DisplayEventFlowTest : public ::testing::Test {
protected:
    // a sits at x 100 and b at x 10 inside it with scale 2; only the mouse-coordinate test depends
    // on these values.
    void SetUp() override {
        stage->setName("stage");
        a->setName("a");
        b->setName("b");
        c->setName("c");
        a->setX(100);
        b->setX(10);
        b->setScaleX(2);
        b->setScaleY(2);
        stage->addChild(a);
        a->addChild(b);
        b->addChild(c);
        for (auto* o : std::vector<DisplayObject*>{stage.get(), a.get(), b.get(), c.get()}) {
            for (bool capture : {true, false}) listen(*o, capture);
        }
    }
    // The tag ends in C or B, so an object's capture and bubble listeners count as two
    // registrations rather than one.
    void listen(DisplayObject& o, bool capture) {
        std::string who = o.name();
        o.addEventListener("poke", who + (capture ? "C" : "B"), [this, who](Event& e) {
            // eventPhase indexes this table; the expected logs show 1 as capture, 2 as target and
            // 3 as bubble.
            static const char* phase[] = {"none", "capture", "target", "bubble"};
            log.push_back(who + ":" + phase[e.eventPhase]);
            EXPECT_EQ(nameOf(e.currentTarget), who);
            EXPECT_EQ(nameOf(e.target), "c");
            // hook runs after the log entry, so anything it does, such as stopping the event, is
            // seen after this listener has logged.
            if (hook) hook(who, e);
        }, capture);
    }
    std::vector<std::string> log;
    std::function<void(const std::string&, Event&)> hook;
    StagePtr stage = make<Stage>();
    SpritePtr a = make<Sprite>(), b = make<Sprite>(), c = make<Sprite>();
};

TEST_F(DisplayEventFlowTest, CaptureThenTargetThenBubble) {
    c->dispatchEvent(Event("poke", true));
    // The target's own capture listener does not fire at the target.
    EXPECT_EQ(log, (std::vector<std::string>{"stage:capture", "a:capture", "b:capture", "c:target", "b:bubble",
                                             "a:bubble", "stage:bubble"}));
}

TEST_F(DisplayEventFlowTest, NonBubblingEventsStopAtTheTarget) {
    c->dispatchEvent(Event("poke", false));
    // Without bubbling, the three capture steps and the target step still run.
    EXPECT_EQ(log, (std::vector<std::string>{"stage:capture", "a:capture", "b:capture", "c:target"}));
}

// Only the first listener on each object calls hook; the extra "second" listener on c logs without
// calling it.
TEST_F(DisplayEventFlowTest, StopPropagationFinishesTheCurrentObjectOnly) {
    struct Case {
        std::string stopAt;  // "who:phase" whose listener stops
        bool immediate;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a:capture", false, {"stage:capture", "a:capture"}},
        {"c:target", false, {"stage:capture", "a:capture", "b:capture", "c:target", "c:target"}},
        {"c:target", true, {"stage:capture", "a:capture", "b:capture", "c:target"}},
        {"b:bubble", false, {"stage:capture", "a:capture", "b:capture", "c:target", "c:target", "b:bubble"}},
    };
    for (const auto& k : cases) {
        // A second target listener shows whether the rest of the current object's listeners still run.
        c->addEventListener("poke", "second", [this](Event&) { log.push_back("c:target"); });
        log.clear();
        // hook holds k by reference, which stays valid because the dispatch finishes inside this
        // loop pass.
        hook = [&](const std::string& who, Event& e) {
            static const char* phase[] = {"none", "capture", "target", "bubble"};
            if (who + ":" + phase[e.eventPhase] != k.stopAt) return;
            k.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        };
        c->dispatchEvent(Event("poke", true));
        EXPECT_EQ(log, k.expected) << k.stopAt << (k.immediate ? " immediate" : "");
        c->removeEventListener("poke", "second");
    }
}

TEST_F(DisplayEventFlowTest, PathIsFixedWhenTheDispatchStarts) {
    // A listener that takes c out of the tree does not cut off the ancestors that were on its path.
    hook = [this](const std::string& who, Event&) {
        if (who == "c") b->removeChild(c);
    };
    c->dispatchEvent(Event("poke", true));
    // The last entry is still stage:bubble although c left b during its own target listener.
    EXPECT_EQ(log.back(), "stage:bubble");
    EXPECT_EQ(c->parent(), nullptr);
}

// localX and localY are recomputed for each current target from the same stage point.
TEST_F(DisplayEventFlowTest, MouseLocalCoordinatesFollowTheCurrentTarget) {
    std::vector<std::pair<double, double>> locals;
    hook = [&](const std::string&, Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        locals.emplace_back(m.localX, m.localY);
    };
    auto e = std::make_shared<MouseEvent>("poke");
    e->stageX = 130;
    e->stageY = 40;
    c->dispatchEvent(e);
    // Seven calls: three capture, one at the target and three bubble.
    ASSERT_EQ(locals.size(), 7u);
    EXPECT_EQ(locals[0], std::make_pair(130.0, 40.0));  // stage
    EXPECT_EQ(locals[1], std::make_pair(30.0, 40.0));   // a at x 100
    // In a's space the point is 30, 40; b is at x 10 with scale 2, so (30 - 10) / 2 = 10 and 40 /
    // 2 = 20.
    EXPECT_EQ(locals[2], std::make_pair(10.0, 20.0));   // b at x 10, scale 2
    EXPECT_EQ(locals[3], std::make_pair(10.0, 20.0));   // c inside b
}

// c has a listener for "poke" itself, but the test shows willTrigger answers for the whole
// ancestor path; lone has no listeners and no parent.
TEST_F(DisplayEventFlowTest, WillTriggerLooksAtAncestors) {
    auto lone = make<Sprite>();
    EXPECT_TRUE(c->willTrigger("poke"));
    EXPECT_FALSE(c->willTrigger("other"));
    EXPECT_FALSE(lone->willTrigger("poke"));
}

}  // namespace
}  // namespace rt
