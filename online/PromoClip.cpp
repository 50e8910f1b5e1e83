/*
 * Runs the promotion request shared by the menu's promotion clips: the first frame creates a
 * variables loader and sends the request, routing the reply to the subclass's onResLoad and
 * failures to errorHandler. Subclasses read the reply only through arrivedOffer and commit a store
 * page with offerStore.
 */
#include "online/PromoClip.h"

namespace lark {

PromoClip::PromoClip() {
    expose("link", link);
    addFrameScript(1, [this] { setUp(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &PromoClip::leftStage);
}

PromoClip::~PromoClip() {
    if (myLoaderRes) myLoaderRes->close();
    if (imageLoader) imageLoader->close();
}

void PromoClip::setUp() {
    myLoaderRes = PromoRequest::newLoader();
    showAd();
}

void PromoClip::showAd() {
    if (!myLoaderRes) return;
    PromoRequest::send(*myLoaderRes, this);
}

std::optional<PromoRequest::Offer> PromoClip::arrivedOffer() const {
    // Off the stage this yields nothing, so a reply arriving after removal builds nothing.
    if (!myLoaderRes || !onStage()) return std::nullopt;
    return PromoRequest::offer(myLoaderRes->data);
}

void PromoClip::offerStore(const std::string& store) {
    link = store;
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PromoClip::openLink);
    buttonMode = true;
}

void PromoClip::errorHandler(rt::Event*) { setVisible(false); }

void PromoClip::openLink(rt::Event*) { PromoRequest::openStore(link); }

void PromoClip::leftStage(rt::Event& e) {
    // Removal events also arrive from children; only the clip's own removal closes its loads.
    if (e.target.get() != this) return;
    // A clip that has left the menu takes no late reply: the next menu places one of its own.
    if (myLoaderRes) myLoaderRes->close();
    if (imageLoader) imageLoader->close();
}

}  // namespace lark
