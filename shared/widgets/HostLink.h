// How the widgets reach their host (the parent clip) and the root timeline: by member name, as every clip
// of the application does. A member that handles a press gets the pressed object, the event's target, as
// its one argument. Lookups answer undefined where there is nothing, so a call on them does nothing.
#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/events/Event.h"

namespace lark {

class HostLink {
public:
    // The root timeline above `from`; undefined while `from` is not under one.
    static rt::Value root(const rt::DisplayObject& from);
    // The parent of `from`; undefined without one.
    static rt::Value host(const rt::DisplayObject& from);
    // What a handler called by name receives for `e`: its target (null without an event).
    static rt::Value pressed(const rt::Event* e);
    // Makes `type` on `button` call `member` of `owner` by name with the pressed object. The owner is held
    // weakly, so a button never keeps its host alive; once the owner is gone the listener does nothing.
    // Wiring the same (owner, member) again on one button registers it once.
    static void listen(rt::EventDispatcher& button, const std::string& type, const rt::ObjectPtr& owner,
                       const std::string& member);
};

}  // namespace lark
