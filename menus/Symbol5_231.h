// Progress button of the mode chooser pages. Its instance name is one letter and a game number (`p25`);
// a press shows the score history of that game.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol5_231 : public rt::MovieClip {
public:
    Symbol5_231();
    void frame1();
    void showP(rt::MouseEvent& e);
    std::string className() const override { return "Symbol5_231"; }
};

}  // namespace lark
