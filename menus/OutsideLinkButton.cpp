/*
 * Frame 1 attaches a mouse-down listener, and each press builds a URL request from the subclass's
 * address() and hands it to navigateToURL.
 */
#include "menus/OutsideLinkButton.h"

#include "runtime/net/URLRequest.h"
#include "runtime/net/navigateToURL.h"

namespace lark {

OutsideLinkButton::OutsideLinkButton() { addFrameScript(1, [this] { arm(); }); }

void OutsideLinkButton::arm() { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OutsideLinkButton::open); }

void OutsideLinkButton::open(rt::MouseEvent&) { rt::navigateToURL(rt::URLRequest(address())); }

}  // namespace lark
