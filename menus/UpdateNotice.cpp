#include "menus/UpdateNotice.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(UpdateNotice, "Kopiebc_extra_124");

UpdateNotice::UpdateNotice() { addFrameScript(1, [this] { arm(); }); }

void UpdateNotice::arm() {
    if (auto later = btnLater()) later->addEventListener(rt::MouseEvent::MOUSE_UP, this, &UpdateNotice::closeMe);
    stop();
}

void UpdateNotice::closeMe(rt::MouseEvent&) {
    // The root's notice is closed, whichever clip the button belongs to.
    auto notice = HostLink::rootField(*this, "mcUpdate").as<rt::DisplayObject>();
    if (!notice) return;
    notice->setX(kClosedX);
    notice->setVisible(false);
}

}  // namespace lark
