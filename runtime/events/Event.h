// Events of the runtime. Types are plain strings, as in the language ("enterFrame", "mouseDown").
#pragma once

#include <memory>
#include <string>

#include "runtime/value/Object.h"

namespace rt {

// A forward declaration is enough, because events hold dispatchers only through shared_ptr.
class EventDispatcher;

// Carries a string type plus propagation flags; subclasses add payload fields, and each overrides
// clone so the copy keeps its dynamic type.
class Event {
public:
    // Defined inline, so every translation unit shares one object per name.
    static inline const std::string ENTER_FRAME = "enterFrame";
    static inline const std::string ADDED = "added";
    static inline const std::string ADDED_TO_STAGE = "addedToStage";
    static inline const std::string REMOVED = "removed";
    static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string CHANGE = "change";
    static inline const std::string SOUND_COMPLETE = "soundComplete";
    static inline const std::string OPEN = "open";
    static inline const std::string CANCEL = "cancel";

    // Numbered 1 to 3 in propagation order, with NONE for an event not being dispatched;
    // eventPhase stores these as a plain int.
    enum Phase { NONE = 0, CAPTURING_PHASE = 1, AT_TARGET = 2, BUBBLING_PHASE = 3 };

    // Both flags default to false, so a plain Event neither bubbles nor can be cancelled unless
    // asked.
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable) {}
    virtual ~Event() = default;
    // Copies every member, including the stop and prevent flags and the target pointers, which are
    // shared with the original rather than duplicated; a subclass without its own override would
    // be cloned as a bare Event.
    virtual std::shared_ptr<Event> clone() const { return std::make_shared<Event>(*this); }

    std::string type;
    bool bubbles = false;
    bool cancelable = false;
    // Starts at NONE; no member of Event changes it.
    int eventPhase = NONE;
    // The dispatcher the event was sent to, and the one whose listener runs now.
    std::shared_ptr<EventDispatcher> target;
    std::shared_ptr<EventDispatcher> currentTarget;

    void stopPropagation() { stopped_ = true; }
    // Sets both flags, so propagationStopped also reports true after this call.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    // Records the request whatever cancelable holds.
    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedNow_; }
    // Clears only the two stop flags; a prevented default stays prevented.
    void resetPropagation() { stopped_ = stoppedNow_ = false; }

private:
    // Set only by the calls above and cleared by resetPropagation; copying an event copies them
    // too.
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
};

class MouseEvent : public Event {
public:
    static inline const std::string CLICK = "click";
    static inline const std::string DOUBLE_CLICK = "doubleClick";
    static inline const std::string MOUSE_DOWN = "mouseDown";
    static inline const std::string MOUSE_UP = "mouseUp";
    static inline const std::string MOUSE_MOVE = "mouseMove";
    static inline const std::string MOUSE_OVER = "mouseOver";
    static inline const std::string MOUSE_OUT = "mouseOut";
    static inline const std::string ROLL_OVER = "rollOver";
    static inline const std::string ROLL_OUT = "rollOut";
    static inline const std::string MOUSE_WHEEL = "mouseWheel";

    // Bubbles by default, unlike the base, and cancelable is always left false.
    explicit MouseEvent(std::string type, bool bubbles = true) : Event(std::move(type), bubbles) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<MouseEvent>(*this); }

    double localX = 0, localY = 0;  // in the current target's space while a listener runs
    double stageX = 0, stageY = 0;
    bool buttonDown = false;
    bool shiftKey = false, ctrlKey = false, altKey = false;
    int delta = 0;
    std::shared_ptr<EventDispatcher> relatedObject;
};

class KeyboardEvent : public Event {
public:
    static inline const std::string KEY_DOWN = "keyDown";
    static inline const std::string KEY_UP = "keyUp";

    // Always bubbles and is never cancelable; the constructor offers no way to change either.
    explicit KeyboardEvent(std::string type, unsigned charCode = 0, unsigned keyCode = 0)
        : Event(std::move(type), true), charCode(charCode), keyCode(keyCode) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<KeyboardEvent>(*this); }

    unsigned charCode = 0;
    unsigned keyCode = 0;
    bool shiftKey = false, ctrlKey = false, altKey = false;
};

class TimerEvent : public Event {
public:
    static inline const std::string TIMER = "timer";
    static inline const std::string TIMER_COMPLETE = "timerComplete";
    // Takes the base defaults, so timer events neither bubble nor cancel.
    explicit TimerEvent(std::string type) : Event(std::move(type)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<TimerEvent>(*this); }
};

class IOErrorEvent : public Event {
public:
    static inline const std::string IO_ERROR = "ioError";
    // Like the other error and status events, it does not bubble; text defaults to empty.
    explicit IOErrorEvent(std::string type, std::string text = "") : Event(std::move(type)), text(std::move(text)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<IOErrorEvent>(*this); }
    std::string text;
};

class SecurityErrorEvent : public Event {
public:
    static inline const std::string SECURITY_ERROR = "securityError";
    explicit SecurityErrorEvent(std::string type, std::string text = "")
        : Event(std::move(type)), text(std::move(text)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<SecurityErrorEvent>(*this); }
    std::string text;
};

class HTTPStatusEvent : public Event {
public:
    static inline const std::string HTTP_STATUS = "httpStatus";
    // Non-bubbling; status stays 0 when the constructor is given none.
    explicit HTTPStatusEvent(std::string type, int status = 0) : Event(std::move(type)), status(status) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<HTTPStatusEvent>(*this); }
    int status = 0;
};

class FocusEvent : public Event {
public:
    static inline const std::string FOCUS_IN = "focusIn";
    static inline const std::string FOCUS_OUT = "focusOut";
    // Focus events always bubble and are never cancelable.
    explicit FocusEvent(std::string type) : Event(std::move(type), true) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<FocusEvent>(*this); }
};

class TextEvent : public Event {
public:
    static inline const std::string TEXT_INPUT = "textInput";
    // Bubbles like keyboard and focus events; text defaults to empty.
    explicit TextEvent(std::string type, std::string text = "") : Event(std::move(type), true), text(std::move(text)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<TextEvent>(*this); }
    std::string text;
};

}  // namespace rt
