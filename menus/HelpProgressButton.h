// Symbol `Symbol5_231`: the progress button of a mode chooser page. Its instance name is one letter and a
// game number (`p25`); a press has the root show the score history of that game (`showProgress`).
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class HelpProgressButton : public rt::MovieClip {
public:
    HelpProgressButton();

    void arm();
    void showP(rt::MouseEvent& e);  // the press: shows the game's progress
};

}  // namespace lark
