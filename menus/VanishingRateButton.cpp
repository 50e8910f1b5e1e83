/*
 * Registered as `KopieSymbol89_186`. Its rated state is shown by hiding the button.
 */
#include "menus/VanishingRateButton.h"

namespace lark {

RT_SYMBOL_AS(VanishingRateButton, "KopieSymbol89_186");

void VanishingRateButton::showRated() { setVisible(false); }

}  // namespace lark
