/*
 * Keeps its own artwork and takes only the offer's store page, hiding itself when the offer has
 * none.
 */
#include "online/PromoMoreAppsButton.h"

namespace lark {

RT_SYMBOL_AS(PromoMoreAppsButton, "btnPhoneMore_2260");

void PromoMoreAppsButton::onResLoad(rt::Event*) {
    auto offer = arrivedOffer();
    if (!offer) return;
    if (!offer->store) {
        setVisible(false);
        return;
    }
    offerStore(*offer->store);
}

}  // namespace lark
