// Symbol `KopieSymbol89_186`: the rate button of the settings panel's about page. Like the main page's rate
// button it is offered only while the player has not gone to the review page (the main store's
// `dontshow`), but a press hides it at once.
#pragma once

#include "menus/RateButton.h"

namespace lark {

class VanishingRateButton : public RateButton {
protected:
    void showRated() override;
};

}  // namespace lark
