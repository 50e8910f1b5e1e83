// The by-name road from a clip to its host (the parent clip) and to the root timeline, for the layers that
// cannot see the root's type (`shared/`, `menus/`, `online/` do not depend on `shell/`); classes that can see
// it reach the root typed, through MainTimeline::of. A member that handles a press gets the pressed object,
// the event's target, as its one argument. Lookups answer null or undefined where there is nothing, so a
// call on them does nothing.
#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/events/Event.h"
#include "runtime/value/Value.h"

namespace lark {

class HostLink {
public:
    // The root timeline above `from`; null while `from` is not under one.
    static rt::DisplayObjectPtr root(const rt::DisplayObject& from);
    // The root's field `name`; undefined without a root.
    static rt::Value rootField(const rt::DisplayObject& from, const std::string& name);
    // Calls `member` on the root of `from` by name; nothing happens when there is no root.
    static rt::Value call(const rt::DisplayObject& from, const std::string& member, const rt::Args& args = {});
    // The parent of `from`; undefined without one.
    static rt::Value host(const rt::DisplayObject& from);
    // What a handler called by name receives for `e`: its target (null without an event).
    static rt::Value pressed(const rt::Event* e);
    // Makes `type` on `button` call `member` of `owner` by name with the pressed object. The owner is held
    // weakly, so a button never keeps its host alive; once the owner is gone the listener does nothing.
    // Wiring the same (owner, member) again on one button registers it once.
    static void listen(rt::EventDispatcher& button, const std::string& type, const rt::ObjectPtr& owner,
                       const std::string& member);
    // Makes a press (mouse down) on `button` call the root's `member` with the pressed object. The root is
    // looked up when the press arrives, so a button that has left the root's tree calls nothing. Wiring the
    // same member again on the same button registers it once.
    static void pressCallsRoot(rt::DisplayObject& button, const std::string& member);
    // The main store's data object as the root holds it (`sopic.data`); undefined without a root or store.
    static rt::Value mainStore(const rt::DisplayObject& from);
    // The stored best of game `game` (`sopic.data["g" + game]`) as text. A best that is missing or not a
    // number reads as 0, so a store from an older version never shows "undefined" or "NaN".
    static std::string storedBest(const rt::DisplayObject& from, double game);
    // A button's usual set-up: `num`, button mode on, children take no mouse events (so the button itself
    // is the event's target).
    static void makeButton(rt::DisplayObject& button, double num);
};

}  // namespace lark
