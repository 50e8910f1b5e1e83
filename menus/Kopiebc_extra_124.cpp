/*
 * The update notice rests on frame 1 and arms only `btnLater`. On release it moves the root's
 * `mcUpdate` aside and hides it.
 */
#include "menus/Kopiebc_extra_124.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(Kopiebc_extra_124);

Kopiebc_extra_124::Kopiebc_extra_124() { addFrameScript(1, [this] { frame1(); }); }

void Kopiebc_extra_124::frame1() {
    if (auto later = getChildByName("btnLater"))
        later->addEventListener(rt::MouseEvent::MOUSE_UP, this, &Kopiebc_extra_124::closeMe);
    stop();
}

void Kopiebc_extra_124::closeMe(rt::MouseEvent&) {
    auto root = HostLink::root(*this);
    if (!root) return;
    rt::Value notice = root->get("mcUpdate");
    // The notice is moved to x 3000 and also made invisible. If the root is missing, nothing
    // changes.
    notice.set("x", rt::Value(3000));
    notice.set("visible", rt::Value(false));
}

}  // namespace lark
