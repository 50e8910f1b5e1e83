// A quit button. Its press asks the root for `exitApp`, which the root does not have (as the bottom menu
// bar's quit button does), so it changes nothing; the program is left through the window.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class KopieSymbol178_141 : public rt::MovieClip {
public:
    KopieSymbol178_141();

    void frame1();
    void open(rt::MouseEvent& e);

    std::string className() const override { return "KopieSymbol178_141"; }
};

}  // namespace lark
