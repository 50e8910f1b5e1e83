// A button of the settings panel (the root's `mcPrivacy`); its press :Value(4)):opens its fourth page.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol184_130 : public rt::MovieClip {
public:
    Symbol184_130();
    void frame1();
    void openNews(rt::MouseEvent& e);
    std::string className() const override { return "Symbol184_130"; }
};

}  // namespace lark
