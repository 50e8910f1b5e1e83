/*
 * A quit button: from its first frame on, each press passes the pressed object to the root's
 * `exitApp`.
 */
#include "menus/KopieSymbol178_141.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(KopieSymbol178_141);

KopieSymbol178_141::KopieSymbol178_141() { addFrameScript(1, [this] { frame1(); }); }

void KopieSymbol178_141::frame1() {
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &KopieSymbol178_141::open);
}

void KopieSymbol178_141::open(rt::MouseEvent& e) { HostLink::call(*this, "exitApp", {rt::Value(e.target)}); }

}  // namespace lark
