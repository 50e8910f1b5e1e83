/*
 * When this clip is pressed, it sends the root's panel `mcPrivacy` to frame 4. The listener is
 * added when frame 1 runs.
 */
#include "menus/Symbol184_130.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(Symbol184_130);

Symbol184_130::Symbol184_130() { addFrameScript(1, [this] { frame1(); }); }

void Symbol184_130::frame1() { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Symbol184_130::openNews); }

void Symbol184_130::openNews(rt::MouseEvent&) {
    auto root = HostLink::root(*this);
    // The press does nothing if there is no root or if `mcPrivacy` is missing or is not a movie
    // clip.
    if (!root) return;
    auto panel = std::dynamic_pointer_cast<rt::MovieClip>(root->get("mcPrivacy").asObject());
    if (panel) panel->gotoAndStop(rt::Value(4));
}

}  // namespace lark
