// Pointer and keyboard input through the headless player: targets, bubbling, over/out and roll order,
// click pairing, focus and typing into input fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/input/InputRouter.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/value/SourceDir.h"

namespace rt {
namespace {

std::string nameOf(const std::shared_ptr<EventDispatcher>& d) {
    if (dynamic_cast<Stage*>(d.get())) return "stage";
    auto o = std::dynamic_pointer_cast<DisplayObject>(d);
    return o ? o->name() : "?";
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/tests/runtime/input/input_doc.json");
        player.boot(c);
    }

    // Logs "listener:type<-target" for each event type on each object.
    void listen(const DisplayObjectPtr& on, const std::vector<std::string>& types) {
        // The listener names its object without owning it: an object owning itself would never be freed.
        std::string who = dynamic_cast<Stage*>(on.get()) ? "stage" : on->name();
        for (const auto& t : types) {
            on->addEventListener(t, "log", [this, who](Event& e) {
                log.push_back(who + ":" + e.type + "<-" + nameOf(e.target));
                if (auto* m = dynamic_cast<MouseEvent*>(&e)) mouse.push_back(*m);
            });
        }
    }
    DisplayObjectPtr obj(const std::string& path) { return player.require(path); }
    DisplayObjectPtr stage() { return player.stage(); }

    HeadlessPlayer player;
    std::vector<std::string> log;
    std::vector<MouseEvent> mouse;
};

const std::vector<std::string> kButtonEvents = {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK};
const std::vector<std::string> kHoverEvents = {MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_OVER, MouseEvent::ROLL_OUT,
                                               MouseEvent::ROLL_OVER};

TEST_F(InputTest, PressTargetsTheTopmostInteractiveObject) {
    listen(stage(), kButtonEvents);
    struct Case {
        double x, y;
        const char* target;
    } cases[] = {
        {100, 50, "btn"},     // over the label, but mouseChildren is off: the clip is the target
        {25, 25, "btn"},      // over its background shape
        {300, 50, "label"},   // the same art with mouseChildren on: the text on top is the target
        {225, 25, "open"},    // shapes are not targets; their clip is
        {200, 650, "stage"},  // nothing there
    };
    for (const auto& c : cases) {
        log.clear();
        player.pressAt(c.x, c.y);
        std::string t = c.target;
        EXPECT_EQ(log, (std::vector<std::string>{"stage:mouseDown<-" + t, "stage:mouseUp<-" + t,
                                                 "stage:click<-" + t}))
            << "at " << c.x << "," << c.y;
    }
}

TEST_F(InputTest, PressByPathHitsTheObjectsCentreWithPositions) {
    listen(obj("btn"), {MouseEvent::MOUSE_DOWN});
    player.press("btn");
    ASSERT_EQ(log, std::vector<std::string>{"btn:mouseDown<-btn"});
    const MouseEvent& e = mouse[0];
    EXPECT_DOUBLE_EQ(e.stageX, 100);
    EXPECT_DOUBLE_EQ(e.stageY, 50);
    EXPECT_DOUBLE_EQ(e.localX, 80);
    EXPECT_DOUBLE_EQ(e.localY, 30);
    EXPECT_TRUE(e.buttonDown);
    auto s = player.stage();
    EXPECT_DOUBLE_EQ(s->pointerX, 100);
    EXPECT_DOUBLE_EQ(s->pointerY, 50);
    EXPECT_FALSE(s->pointerDown);
}

TEST_F(InputTest, StageListenersSeeEveryPressWhereverItLands) {
    int presses = 0;
    player.stage()->addEventListener(MouseEvent::MOUSE_DOWN, "count", [&](Event&) { ++presses; });
    for (const char* p : {"btn", "open", "a", "b", "outer.inner", "tf_in", "tf_label"}) player.press(p);
    player.pressAt(200, 650);
    player.pressAt(5, 690);
    EXPECT_EQ(presses, 9);
}

TEST_F(InputTest, OutComesBeforeOverWhileTheButtonIsHeld) {
    listen(obj("a"), kHoverEvents);
    listen(obj("b"), kHoverEvents);
    player.moveTo(100, 280);
    player.down(100, 280);
    log.clear();
    mouse.clear();
    player.moveTo(300, 280);  // straight from a to b
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseOut<-a", "a:rollOut<-a", "b:rollOver<-b", "b:mouseOver<-b"}));
    for (const auto& e : mouse) EXPECT_TRUE(e.buttonDown) << e.type;
    player.up(300, 280);

    // A drag across, through the gap between them, keeps the order.
    log.clear();
    player.drag({"b", "a"});
    EXPECT_EQ(log, (std::vector<std::string>{"b:mouseOut<-b", "b:rollOut<-b", "a:rollOver<-a", "a:mouseOver<-a"}));
}

TEST_F(InputTest, RollEventsOnlyForObjectsLeftOrEntered) {
    listen(obj("outer"), kHoverEvents);
    listen(obj("outer.inner"), kHoverEvents);
    player.moveTo(30, 410);  // outer's own background
    EXPECT_EQ(log, (std::vector<std::string>{"outer:rollOver<-outer", "outer:mouseOver<-outer"}));
    log.clear();
    player.moveTo(130, 510);  // into the inner square: outer is not left
    EXPECT_EQ(log, (std::vector<std::string>{"outer:mouseOut<-outer", "inner:rollOver<-inner",
                                             "inner:mouseOver<-inner", "outer:mouseOver<-inner"}));
    log.clear();
    player.moveTo(210, 650);  // out of both
    EXPECT_EQ(log, (std::vector<std::string>{"inner:mouseOut<-inner", "outer:mouseOut<-inner",
                                             "inner:rollOut<-inner", "outer:rollOut<-outer"}));
}

TEST_F(InputTest, ClickOnlyWhenDownAndUpHitTheSameObject) {
    listen(stage(), {MouseEvent::CLICK});
    struct Case {
        double downX, downY, upX, upY;
        const char* click;  // "" for none
    } cases[] = {
        {100, 280, 120, 300, "a"},      // both on a
        {100, 280, 300, 280, ""},       // a to b
        {100, 280, 200, 650, ""},       // a to nothing
        {200, 650, 100, 280, ""},       // nothing to a
        {200, 650, 210, 660, "stage"},  // nothing to nothing
        {100, 50, 25, 25, "btn"},       // label to background of a clip with mouseChildren off
        {300, 50, 225, 25, ""},         // the same with mouseChildren on: label, then the clip
    };
    for (const auto& c : cases) {
        log.clear();
        player.down(c.downX, c.downY);
        player.moveTo(c.upX, c.upY);
        player.up(c.upX, c.upY);
        std::vector<std::string> want;
        if (*c.click) want.push_back(std::string("stage:click<-") + c.click);
        EXPECT_EQ(log, want) << c.downX << "," << c.downY << " -> " << c.upX << "," << c.upY;
    }
    // An up with no press before it is no click.
    log.clear();
    player.up(100, 280);
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, TypingHonoursRestrictAndMaxChars) {
    auto tf = std::dynamic_pointer_cast<TextField>(obj("tf_in"));
    ASSERT_TRUE(tf);
    int changes = 0;
    tf->addEventListener(Event::CHANGE, "count", [&](Event&) { ++changes; });

    player.type("abc");  // nothing has focus yet
    EXPECT_EQ(tf->text(), "");

    player.press("tf_in");
    EXPECT_EQ(player.stage()->focus(), tf);
    player.type("ab1c-d;efg");
    EXPECT_EQ(tf->text(), "abcde");
    EXPECT_EQ(changes, 5);  // refused and overflowing characters change nothing

    player.key(8);
    EXPECT_EQ(tf->text(), "abcd");
    EXPECT_EQ(changes, 6);

    // Another field takes focus on press; the first keeps its text.
    auto free = std::dynamic_pointer_cast<TextField>(obj("tf_free"));
    player.press("tf_free");
    player.type("Hi, there!");
    EXPECT_EQ(free->text(), "Hi, there!");
    EXPECT_EQ(tf->text(), "abcd");

    // A dynamic field does not take focus.
    player.press("tf_label");
    EXPECT_EQ(player.stage()->focus(), free);
}

TEST_F(InputTest, KeysGoToTheFocusAndBubbleToTheStage) {
    std::vector<std::string> seen;
    for (const auto& type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
        player.stage()->addEventListener(type, "keys", [&](Event& e) {
            auto& k = static_cast<KeyboardEvent&>(e);
            seen.push_back(e.type + " " + std::to_string(k.keyCode) + "/" + std::to_string(k.charCode) + "<-" +
                           nameOf(e.target));
        });
    }
    player.type("Az 9");
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "keyDown 65/65<-stage", "keyUp 65/65<-stage", "keyDown 90/122<-stage", "keyUp 90/122<-stage",
                        "keyDown 32/32<-stage", "keyUp 32/32<-stage", "keyDown 57/57<-stage", "keyUp 57/57<-stage"}));
    seen.clear();
    player.press("tf_free");
    player.key(13);
    player.key(37);
    EXPECT_EQ(seen, (std::vector<std::string>{"keyDown 13/13<-tf_free", "keyUp 13/13<-tf_free",
                                              "keyDown 37/0<-tf_free", "keyUp 37/0<-tf_free"}));
    // Enter and arrows type nothing.
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(obj("tf_free"))->text(), "");

    // Focus on a field that has left the stage no longer takes keys.
    seen.clear();
    auto root = std::dynamic_pointer_cast<DisplayObjectContainer>(player.root());
    root->removeChild(obj("tf_free"));
    player.key(65);
    EXPECT_EQ(seen, (std::vector<std::string>{"keyDown 65/97<-stage", "keyUp 65/97<-stage"}));
}

TEST_F(InputTest, DraggedSpriteFollowsThePointer) {
    auto a = std::dynamic_pointer_cast<Sprite>(obj("a"));
    ASSERT_TRUE(a);
    player.down(30, 210);
    a->startDrag();
    player.moveTo(60, 250);
    EXPECT_DOUBLE_EQ(a->x(), 50);
    EXPECT_DOUBLE_EQ(a->y(), 240);
    a->stopDrag();
    player.moveTo(90, 260);
    EXPECT_DOUBLE_EQ(a->x(), 50);
}

TEST_F(InputTest, HandCursorOverButtonModeClips) {
    player.moveTo(100, 50);
    EXPECT_TRUE(player.input().wantsHandCursor());
    player.moveTo(100, 280);
    EXPECT_FALSE(player.input().wantsHandCursor());
}

TEST_F(InputTest, ObjectsRemovedUnderThePointerAreLeftSafely) {
    listen(obj("b"), {MouseEvent::MOUSE_OVER});
    auto root = std::dynamic_pointer_cast<DisplayObjectContainer>(player.root());
    // The press handler removes its own target, as a "next" button that hides itself does.
    obj("a")->addEventListener(MouseEvent::MOUSE_DOWN, "hide", [&](Event&) { root->removeChild(obj("a")); });
    player.moveTo(100, 280);
    player.down(100, 280);
    player.moveTo(300, 280);
    player.up(300, 280);
    EXPECT_EQ(log, std::vector<std::string>{"b:mouseOver<-b"});
    EXPECT_FALSE(player.find("a"));
}

}  // namespace
}  // namespace rt
