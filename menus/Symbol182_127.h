// A button of the settings panel (the root's `mcPrivacy`); its press :Value("settings")):opens the settings page.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol182_127 : public rt::MovieClip {
public:
    Symbol182_127();
    void frame1();
    void openSettings(rt::MouseEvent& e);
    std::string className() const override { return "Symbol182_127"; }
};

}  // namespace lark
