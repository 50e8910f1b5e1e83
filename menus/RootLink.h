// How the menu clips reach the root timeline: by member name, as every clip of the application does.
// A root member that handles a press (startGame, showRes, finalStart) is called with the pressed object,
// the event's target, as its one argument; a press handler that ignores its event gets it all the same.
#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/value/Value.h"

namespace lark {

class RootLink {
public:
    // The root timeline above `from` (null while `from` is not under one).
    static rt::DisplayObjectPtr root(const rt::DisplayObject& from);
    // Calls `member` on the root of `from` by name; nothing happens when there is no root.
    static rt::Value call(const rt::DisplayObject& from, const std::string& member, const rt::Args& args = {});
    // Makes a press (mouse down) on `button` call the root's `member` with the pressed object. Wiring the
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
