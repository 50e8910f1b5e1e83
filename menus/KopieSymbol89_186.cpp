/*
 * A rate button. It stays hidden while the main store's `dontshow` is 1.
 */
#include "menus/KopieSymbol89_186.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(KopieSymbol89_186);

KopieSymbol89_186::KopieSymbol89_186() { addFrameScript(1, [this] { frame1(); }); }

void KopieSymbol89_186::frame1() {
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &KopieSymbol89_186::rateMe);
    if (HostLink::mainStore(*this).get("dontshow").looseEquals(rt::Value(1))) setVisible(false);
    stop();
}

void KopieSymbol89_186::rateMe(rt::MouseEvent& e) {
    // The flag is stored before `rate` is called, so the button stays hidden every time it is
    // shown later.
    HostLink::mainStore(*this).set("dontshow", rt::Value(1));
    HostLink::call(*this, "rate", {rt::Value(e.target)});
    setVisible(false);
}

}  // namespace lark
