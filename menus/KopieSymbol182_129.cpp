/*
 * An about button. From frame 1, each press sends the root's `mcPrivacy` to its "about" frame.
 */
#include "menus/KopieSymbol182_129.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(KopieSymbol182_129);

KopieSymbol182_129::KopieSymbol182_129() { addFrameScript(1, [this] { frame1(); }); }

void KopieSymbol182_129::frame1() {
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &KopieSymbol182_129::openHelp);
}

void KopieSymbol182_129::openHelp(rt::MouseEvent&) {
    auto root = HostLink::root(*this);
    // If there is no root, the press does nothing.
    if (root) root->get("mcPrivacy").call("gotoAndStop", {rt::Value("about")});
}

}  // namespace lark
