// The rate button of the settings panel: offers to rate the application until the player has gone to the
// review page once (the main store's `dontshow` is then 1), and from then on hides itself wherever it is
// placed. Frame 2 is its look right after the press.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol89_188 : public rt::MovieClip {
public:
    Symbol89_188();

    void frame1();
    void rateMe(rt::MouseEvent& e);

    std::string className() const override { return "Symbol89_188"; }
};

}  // namespace lark
