// Symbol `KopieSymbol178_141`: a quit button. Its press asks the root for `exitApp`, which the root does not
// have (as the bottom menu bar's quit button does), so it changes nothing but a trace line; the program is
// left through the window.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class QuitButton : public rt::MovieClip {
public:
    QuitButton();

    void open(rt::MouseEvent& e);
};

}  // namespace lark
