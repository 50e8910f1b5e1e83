// Symbol `Symbol89_188`: the rate button of the settings panel's main page. It is offered until the player
// has gone to the review page once (the main store's `dontshow` is then 1), and from then on hides itself
// wherever it is placed. A press marks the application rated, has the root open the review page and shows
// the button's pressed look.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class RateButton : public rt::MovieClip {
public:
    RateButton();

    enum Frame { kOffer = 1, kPressed = 2 };

    void arm();
    void rateMe(rt::MouseEvent& e);

protected:
    // What the button shows once pressed.
    virtual void showRated();
};

}  // namespace lark
