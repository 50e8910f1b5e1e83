/*
 * Frame 1 adds the press listener; each press passes the pressed object to the root member exitApp
 * through HostLink and ignores the result.
 */
#include "menus/QuitButton.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(QuitButton, "KopieSymbol178_141");

QuitButton::QuitButton() {
    addFrameScript(1, [this] { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &QuitButton::open); });
}

void QuitButton::open(rt::MouseEvent& e) { HostLink::call(*this, "exitApp", {rt::Value(e.target)}); }

}  // namespace lark
