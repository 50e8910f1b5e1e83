#include "menus/Symbol89_188.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(Symbol89_188);

Symbol89_188::Symbol89_188() { addFrameScript(1, [this] { frame1(); }); }

void Symbol89_188::frame1() {
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Symbol89_188::rateMe);
    if (HostLink::mainStore(*this).get("dontshow").looseEquals(rt::Value(1))) setVisible(false);
    stop();
}

void Symbol89_188::rateMe(rt::MouseEvent& e) {
    HostLink::mainStore(*this).set("dontshow", rt::Value(1));
    // The root marks the key again, opens the review page and writes the main store out.
    HostLink::call(*this, "rate", {rt::Value(e.target)});
    gotoAndStop(rt::Value(2));
}

}  // namespace lark
