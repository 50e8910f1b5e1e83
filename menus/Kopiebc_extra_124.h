// The one-time update notice of the menu, the root's `mcUpdate`. Its `btnLater` closes it on release (unlike
// the shell's other buttons, which act on press); `btnNews` is a badge with no action.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Kopiebc_extra_124 : public rt::MovieClip {
public:
    Kopiebc_extra_124();

    void frame1();
    void closeMe(rt::MouseEvent& e);

    std::string className() const override { return "Kopiebc_extra_124"; }
};

}  // namespace lark
