#include "menus/RateButton.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(RateButton, "Symbol89_188");

RateButton::RateButton() { addFrameScript(kOffer, [this] { arm(); }); }

void RateButton::arm() {
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &RateButton::rateMe);
    if (HostLink::mainStore(*this).get("dontshow").looseEquals(rt::Value(1))) setVisible(false);
    stop();
}

void RateButton::rateMe(rt::MouseEvent& e) {
    HostLink::mainStore(*this).set("dontshow", rt::Value(1));
    // The root marks the key again, opens the review page and writes the main store out.
    HostLink::call(*this, "rate", {rt::Value(e.target)});
    showRated();
}

void RateButton::showRated() { gotoAndStop(rt::Value(kPressed)); }

}  // namespace lark
