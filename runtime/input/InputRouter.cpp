/*
 * Turns pointer and key calls into events dispatched on the display list. Each pointer call stores
 * the pointer position on the stage and finds the target with the stage's hit test, where a hit on
 * the stage itself counts as no target. It then lets track send out, roll and over events against
 * the object hovered last time, and sends the main mouse event, which goes to the stage when there
 * is no target. A press and a release are paired through down_ and downOnStage_ to decide on
 * CLICK.
 */
#include "runtime/input/InputRouter.h"

#include <algorithm>

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"

namespace rt {

namespace {

// The chain from `d` up to (not including) the stage: the objects a pointer over `d` is inside of.
std::vector<DisplayObjectPtr> chainOf(const DisplayObjectPtr& d) {
    std::vector<DisplayObjectPtr> chain;
    // A null d yields an empty chain, and the walk stops at the first Stage, so the stage never
    // receives roll events.
    for (DisplayObjectPtr o = d; o && !dynamic_cast<Stage*>(o.get()); o = o->parent()) chain.push_back(o);
    return chain;
}

bool inChain(const std::vector<DisplayObjectPtr>& chain, const DisplayObject* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const DisplayObjectPtr& c) { return c.get() == o; });
}

}  // namespace

InputRouter::InputRouter(StagePtr stage) : stage_(std::move(stage)) {}

DisplayObjectPtr InputRouter::targetAt(double stageX, double stageY) {
    DisplayObjectPtr t = stage_->hitTarget(stageX, stageY);
    // Mapping a stage hit to null lets track and click pairing treat being over the stage and
    // being over nothing alike.
    if (t.get() == stage_.get()) return nullptr;
    return t;
}

void InputRouter::sendMouse(const std::string& type, const DisplayObjectPtr& target, double stageX, double stageY,
                            bool bubbles, const DisplayObjectPtr& related) {
    DisplayObjectPtr to = target ? target : std::static_pointer_cast<DisplayObject>(stage_);
    auto e = std::make_shared<MouseEvent>(type, bubbles);
    e->stageX = stageX;
    e->stageY = stageY;
    Point local = to->globalToLocal(Point(stageX, stageY));
    e->localX = local.x;
    e->localY = local.y;
    e->buttonDown = buttonDown_;
    e->relatedObject = related;
    to->dispatchEvent(e);
}

void InputRouter::track(const DisplayObjectPtr& now, double stageX, double stageY) {
    DisplayObjectPtr old = over_.lock();
    if (old == now) return;
    over_ = now;
    // Roll events go only to objects that are in one chain but not the other. Example: moving from
    // A to its sibling B under P gives [A, P] and [B, P], so A gets MOUSE_OUT and ROLL_OUT, P gets
    // nothing, and B gets ROLL_OVER and MOUSE_OVER.
    std::vector<DisplayObjectPtr> oldChain = chainOf(old);
    std::vector<DisplayObjectPtr> newChain = chainOf(now);
    // Out before over: the old object hears it left before the new one hears it was entered.
    if (old) sendMouse(MouseEvent::MOUSE_OUT, old, stageX, stageY, true, now);
    for (const auto& o : oldChain)
        if (!inChain(newChain, o.get())) sendMouse(MouseEvent::ROLL_OUT, o, stageX, stageY, false, now);
    // Walking in reverse sends ROLL_OVER outermost first, while ROLL_OUT above goes innermost
    // first.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!inChain(oldChain, it->get())) sendMouse(MouseEvent::ROLL_OVER, *it, stageX, stageY, false, old);
    if (now) sendMouse(MouseEvent::MOUSE_OVER, now, stageX, stageY, true, old);
}

void InputRouter::pointerMove(double stageX, double stageY) {
    stage_->pointerX = stageX;
    stage_->pointerY = stageY;
    Sprite::updateDrag(stageX, stageY);
    DisplayObjectPtr t = targetAt(stageX, stageY);
    track(t, stageX, stageY);
    sendMouse(MouseEvent::MOUSE_MOVE, t, stageX, stageY);
}

void InputRouter::pointerDown(double stageX, double stageY) {
    stage_->pointerX = stageX;
    stage_->pointerY = stageY;
    stage_->pointerDown = true;
    buttonDown_ = true;
    DisplayObjectPtr t = targetAt(stageX, stageY);
    track(t, stageX, stageY);
    down_ = t;
    downOnStage_ = !t;
    // Focus moves to an input field before MOUSE_DOWN is dispatched, so its listeners already see
    // the new focus. A press on anything else leaves focus as it was.
    if (auto tf = std::dynamic_pointer_cast<TextField>(t); tf && tf->type == "input") stage_->setFocus(tf);
    sendMouse(MouseEvent::MOUSE_DOWN, t, stageX, stageY);
}

void InputRouter::pointerUp(double stageX, double stageY) {
    stage_->pointerX = stageX;
    stage_->pointerY = stageY;
    stage_->pointerDown = false;
    bool wasDown = buttonDown_;
    buttonDown_ = false;
    DisplayObjectPtr t = targetAt(stageX, stageY);
    track(t, stageX, stageY);
    DisplayObjectPtr pressed = down_.lock();
    // A click needs a press that this router saw and a release over the same object. A press on
    // nothing pairs only with a release on nothing. If the pressed object is gone, lock yields
    // null and no click follows.
    bool sameTarget = wasDown && (t ? pressed == t : downOnStage_);
    down_.reset();
    downOnStage_ = false;
    sendMouse(MouseEvent::MOUSE_UP, t, stageX, stageY);
    if (sameTarget) sendMouse(MouseEvent::CLICK, t, stageX, stageY);
}

void InputRouter::pointerLeave() {
    track(nullptr, stage_->pointerX, stage_->pointerY);
}

bool InputRouter::wantsHandCursor() const {
    for (DisplayObjectPtr o = over_.lock(); o; o = o->parent()) {
        // The nearest buttonMode sprite decides, even when its useHandCursor is false.
        if (auto s = std::dynamic_pointer_cast<Sprite>(o); s && s->buttonMode) return s->useHandCursor;
    }
    return false;
}

std::shared_ptr<TextField> InputRouter::focusedInput() const {
    auto tf = std::dynamic_pointer_cast<TextField>(stage_->focus());
    if (!tf || tf->type != "input" || tf->stage() != stage_) return nullptr;
    return tf;
}

void InputRouter::sendKey(const std::string& type, unsigned keyCode, unsigned charCode) {
    // Focus on an object that has since left the stage no longer receives keys.
    DisplayObjectPtr to = stage_->focus();
    if (!to || to->stage() != stage_) to = stage_;
    to->dispatchEvent(std::make_shared<KeyboardEvent>(type, charCode, keyCode));
}

void InputRouter::keyDown(unsigned keyCode, unsigned charCode) {
    // KEY_DOWN listeners run before the backspace reaches the field.
    sendKey(KeyboardEvent::KEY_DOWN, keyCode, charCode);
    if (keyCode == KEY_BACKSPACE) {
        // The field announces its own change.
        if (auto tf = focusedInput()) tf->backspace();
    }
}

void InputRouter::keyUp(unsigned keyCode, unsigned charCode) {
    sendKey(KeyboardEvent::KEY_UP, keyCode, charCode);
}

void InputRouter::textInput(const std::string& utf8) {
    if (utf8.empty()) return;
    auto tf = focusedInput();
    if (!tf) return;
    // Listeners may refuse the text before it is inserted.
    auto te = std::make_shared<TextEvent>(TextEvent::TEXT_INPUT, utf8);
    te->cancelable = true;
    // A listener that prevents the default makes dispatchEvent return false, and then nothing is
    // inserted.
    if (!tf->dispatchEvent(te)) return;
    tf->typeText(utf8);  // applies restrict and maxChars, and dispatches CHANGE when the text changed
}

}  // namespace rt
