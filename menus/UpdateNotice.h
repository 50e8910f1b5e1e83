// Symbol `Kopiebc_extra_124`: the one-time update notice of the menu, the root's `mcUpdate`. Its `btnLater`
// closes it on release (unlike the shell's other buttons, which act on press); `btnNews` is a badge with no
// action.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class UpdateNotice : public rt::MovieClip {
public:
    UpdateNotice();

    // Where a closed notice is put, off the stage.
    static constexpr double kClosedX = 3000;

    rt::DisplayObjectPtr btnLater() const { return getChildByName("btnLater"); }

    void arm();
    void closeMe(rt::MouseEvent& e);
};

}  // namespace lark
