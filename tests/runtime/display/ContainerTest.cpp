/*
 * Checks how a display container keeps its child list and the objects in it. The tests cover child
 * order, removal, reparenting and cycle refusal, the events sent when a branch joins or leaves a
 * stage, named children read as properties, how long removed or orphaned children live, and where
 * root and stage lookups end. Each test builds its own tree from sprites made by named(), and some
 * give it a fresh Stage. Results are read back as name lists from names(), so one vector
 * comparison checks a whole order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"
#include "tests/runtime/display/DisplayTestUtil.h"

namespace rt {
namespace {

// Lists the children's names in child-list order, index 0 first, so expected orders read bottom to
// top.
std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& ch : c.children()) out.push_back(ch->name());
    return out;
}

// The name is the only thing that tells sprites apart in these tests.
SpritePtr named(const std::string& n) {
    auto s = make<Sprite>();
    s->setName(n);
    return s;
}

// Starting from a, b, inserting c at index 0 gives c, a, b; each later step starts from the order
// before it.
TEST(ContainerTest, ChildOrderOperations) {
    auto p = named("p");
    auto a = named("a"), b = named("b"), c = named("c");
    p->addChild(a);
    p->addChild(b);
    p->addChildAt(c, 0);
    EXPECT_EQ(names(*p), (std::vector<std::string>{"c", "a", "b"}));
    p->addChild(c);  // re-adding moves to the top
    EXPECT_EQ(names(*p), (std::vector<std::string>{"a", "b", "c"}));
    p->setChildIndex(c, 0);
    EXPECT_EQ(names(*p), (std::vector<std::string>{"c", "a", "b"}));
    // With three children, index 99 is clamped to the last slot, 2, so c goes back to the top.
    p->setChildIndex(c, 99);  // clamped
    EXPECT_EQ(names(*p), (std::vector<std::string>{"a", "b", "c"}));
    p->swapChildren(a, c);
    EXPECT_EQ(names(*p), (std::vector<std::string>{"c", "b", "a"}));
    p->swapChildrenAt(0, 1);
    EXPECT_EQ(names(*p), (std::vector<std::string>{"b", "c", "a"}));
    // After the two swaps the order is b, c, a, so a sits at index 2.
    EXPECT_EQ(p->getChildIndex(a.get()), 2);
    // Indexes past either end return null instead of failing.
    EXPECT_EQ(p->getChildAt(5), nullptr);
    EXPECT_EQ(p->getChildAt(-1), nullptr);
    EXPECT_EQ(p->removeChildAt(7), nullptr);
    EXPECT_EQ(p->removeChildAt(0), b);
    EXPECT_EQ(names(*p), (std::vector<std::string>{"c", "a"}));
    // removeChildren also clears each child's parent, which the check on a's parent below shows.
    p->removeChildren();
    EXPECT_EQ(p->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
}

// x belongs to q, so asking p to remove it returns null and leaves q as its parent and p's single
// child alone.
TEST(ContainerTest, RemovingANonChildDoesNothing) {
    auto p = named("p"), q = named("q"), x = named("x");
    q->addChild(x);
    p->addChild(named("keep"));
    EXPECT_EQ(p->removeChild(x), nullptr);
    EXPECT_EQ(p->removeChild(DisplayObjectPtr()), nullptr);
    EXPECT_EQ(x->parent(), q);
    EXPECT_EQ(p->numChildren(), 1);
}

// The REMOVED listener records kid's parent and index as they are when the event fires.
TEST(ContainerTest, ReparentingMovesTheChildAndRefusesCycles) {
    auto p1 = named("p1"), p2 = named("p2"), kid = named("kid");
    p1->addChild(kid);
    std::shared_ptr<DisplayObjectContainer> parentWhenRemoved;
    int indexWhenRemoved = -1;
    kid->addEventListener(Event::REMOVED, "probe", [&](Event&) {
        parentWhenRemoved = kid->parent();
        indexWhenRemoved = p1->getChildIndex(kid.get());
    });
    p2->addChild(kid);
    // REMOVED comes before the removal takes effect.
    EXPECT_EQ(parentWhenRemoved, p1);
    EXPECT_EQ(indexWhenRemoved, 0);
    EXPECT_EQ(kid->parent(), p2);
    EXPECT_EQ(p1->numChildren(), 0);
    EXPECT_TRUE(p2->contains(kid.get()));
    // contains counts the container itself as well as its descendants.
    EXPECT_TRUE(p2->contains(p2.get()));
    EXPECT_FALSE(p1->contains(kid.get()));

    // An ancestor cannot go inside its own branch, nor an object inside itself.
    EXPECT_EQ(kid->addChild(p2), nullptr);
    EXPECT_EQ(p2->addChild(p2), nullptr);
    EXPECT_EQ(kid->parent(), p2);
    EXPECT_EQ(p2->parent(), nullptr);
}

// Each object in the branch logs its stage events together with whether it is on the stage at that
// moment.
TEST(ContainerTest, AddedBubblesAndStageEventsReachTheWholeBranch) {
    auto stage = make<Stage>();
    auto branch = named("branch"), leaf = named("leaf"), deep = named("deep");
    branch->addChild(leaf);
    leaf->addChild(deep);
    std::vector<std::string> log;
    for (auto& o : std::vector<SpritePtr>{branch, leaf, deep}) {
        std::string n = o->name();
        Sprite* raw = o.get();  // a strong capture would make the object own itself
        for (const std::string& type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
            o->addEventListener(type, "log", [&log, n, type, raw](Event& e) {
                log.push_back(type + " " + n + (raw->onStage() ? " on" : " off"));
                EXPECT_EQ(e.target.get(), raw);
            });
        }
    }
    std::vector<std::string> added;
    stage->addEventListener(Event::ADDED, "added", [&](Event& e) { added.push_back(test::nameOf(e.target)); });

    auto offStage = named("off");
    // branch joins a parent that is not on a stage, so no stage events fire yet.
    offStage->addChild(branch);  // off stage: no stage events
    EXPECT_TRUE(log.empty());
    stage->addChild(offStage);
    // One addChild to the stage sends addedToStage down the whole branch, parent before child, and
    // each object is already on the stage when it hears it.
    EXPECT_EQ(log, (std::vector<std::string>{"addedToStage branch on", "addedToStage leaf on", "addedToStage deep on"}));
    // Only offStage was added in this step, so it is the only ADDED target the stage hears.
    EXPECT_EQ(added, (std::vector<std::string>{"off"}));  // ADDED bubbles to the stage

    log.clear();
    stage->removeChild(offStage);
    // Sent while still on the stage, before the removal takes effect.
    EXPECT_EQ(log, (std::vector<std::string>{"removedFromStage branch on", "removedFromStage leaf on",
                                             "removedFromStage deep on"}));
    // Once removeChild returns, deep reports that it is off the stage.
    EXPECT_FALSE(deep->onStage());
}

// A child's name becomes readable as a property of its container, and get and child<T> resolve it
// the same way.
TEST(ContainerTest, NamedChildrenAnswerAsProperties) {
    auto clip = named("clip");
    auto tf = make<TextField>();
    tf->setName("tf_score");
    clip->addChild(tf);
    auto dup = named("tf_score");
    clip->addChild(dup);
    // Two children share the name tf_score; the earlier one, the TextField, is returned.
    EXPECT_EQ(clip->get("tf_score").as<TextField>(), tf);  // first match
    EXPECT_EQ(clip->child<TextField>("tf_score"), tf);
    EXPECT_EQ(clip->get("numChildren").toNumber(), 2);
    EXPECT_TRUE(clip->get("nothing").isUndefined());
    // A property of the object itself wins over a child's name.
    clip->set("tf_score", Value(5));
    EXPECT_EQ(clip->get("tf_score").toNumber(), 5);
    // Built-in names never resolve to children.
    auto x = named("x");
    clip->addChild(x);
    // The clip's own x, 0, is returned, not the child named x.
    EXPECT_EQ(clip->get("x").toNumber(), 0);
}

// A removed child stays alive as long as an array slot or a listener closure still refers to it;
// weak_ptr watch shows when the last reference goes.
TEST(ContainerTest, RemovedChildStaysValidWhileAnythingRefersToIt) {
    auto stage = make<Stage>();
    auto arr = Array::make();
    auto dispatcher = std::make_shared<EventDispatcher>();
    std::weak_ptr<Sprite> watch;
    {
        auto parent = named("parent");
        auto kid = named("kid");
        watch = kid;
        stage->addChild(parent);
        parent->addChild(kid);
        arr->push(Value(kid));
        // A listener closure holds the child too.
        dispatcher->addEventListener("tick", "kid", [kid](Event&) { kid->setX(kid->x() + 1); });
        parent->removeChild(kid);
        stage->removeChild(parent);
    }  // the parent is gone now; the child is not
    ASSERT_FALSE(watch.expired());
    auto kid = arr->at(0).as<Sprite>();
    ASSERT_TRUE(kid);
    EXPECT_EQ(kid->parent(), nullptr);
    dispatcher->dispatchEvent(Event("tick"));
    // The tick listener moved the removed child from x 0 to 1, so the closure's copy is the same
    // object.
    EXPECT_EQ(kid->x(), 1);
    kid.reset();
    arr->items().clear();
    EXPECT_FALSE(watch.expired());  // the listener still holds it
    dispatcher->removeEventListener("tick", "kid");
    // Removing the tagged listener frees its closure, which held the last reference.
    EXPECT_TRUE(watch.expired());
}

// Destroying a parent clears the child's parent link, and the child can then be added somewhere
// else.
TEST(ContainerTest, ChildrenOutliveTheirContainer) {
    auto kid = named("kid");
    {
        auto parent = named("parent");
        parent->addChild(kid);
        EXPECT_EQ(kid->parentRaw(), parent.get());
    }
    EXPECT_EQ(kid->parentRaw(), nullptr);
    EXPECT_EQ(kid->parent(), nullptr);
    // An object with no parent is its own root.
    EXPECT_EQ(kid->root(), kid);
    auto again = named("again");
    again->addChild(kid);
    EXPECT_EQ(kid->parent(), again);
}

// root() stops at the child directly under the stage, not at the stage itself.
TEST(ContainerTest, RootIsTheTimelineUnderTheStage) {
    auto stage = make<Stage>();
    auto main = named("main"), clip = named("clip"), inner = named("inner");
    stage->addChild(main);
    main->addChild(clip);
    clip->addChild(inner);
    EXPECT_EQ(inner->root(), main);
    EXPECT_EQ(inner->stage(), stage);
    EXPECT_EQ(stage->root(), stage);
    main->removeChild(clip);
    // Once clip is detached from main, clip is the top of the branch, so it becomes inner's root
    // and inner has no stage.
    EXPECT_EQ(inner->root(), clip);  // the top of a detached branch
    EXPECT_EQ(inner->stage(), nullptr);
}

// Removing an ancestor of the focused field from the stage clears the stage's focus.
TEST(ContainerTest, RemovingTheFocusedFieldClearsFocus) {
    auto stage = make<Stage>();
    auto form = named("form");
    auto tf = make<TextField>();
    stage->addChild(form);
    form->addChild(tf);
    stage->setFocus(tf);
    stage->removeChild(form);
    EXPECT_EQ(stage->focus(), nullptr);
}

}  // namespace
}  // namespace rt
