// A rate button of the shell's screens: offered only while the player has not gone to the review page
// (the main store's `dontshow`), hidden for good after its press.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class KopieSymbol89_186 : public rt::MovieClip {
public:
    KopieSymbol89_186();

    void frame1();
    void rateMe(rt::MouseEvent& e);

    std::string className() const override { return "KopieSymbol89_186"; }
};

}  // namespace lark
