#include "online/PromoMoreAppsButton.h"

#include "online/PromoRequest.h"

namespace lark {

RT_SYMBOL_AS(PromoMoreAppsButton, "btnPhoneMore_2260");

PromoMoreAppsButton::PromoMoreAppsButton() {
    expose("link", link);
    addFrameScript(1, [this] { setUp(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &PromoMoreAppsButton::leftStage);
}

PromoMoreAppsButton::~PromoMoreAppsButton() {
    if (myLoaderRes) myLoaderRes->close();
}

void PromoMoreAppsButton::setUp() {
    myLoaderRes = PromoRequest::newLoader();
    showAd();
}

void PromoMoreAppsButton::showAd() {
    if (!myLoaderRes) return;
    PromoRequest::send(*myLoaderRes, this);
}

void PromoMoreAppsButton::onResLoad(rt::Event*) {
    if (!myLoaderRes || !onStage()) return;
    auto offer = PromoRequest::offer(myLoaderRes->data);
    if (!offer) return;
    if (!offer->store) {
        setVisible(false);
        return;
    }
    link = *offer->store;
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PromoMoreAppsButton::openLink);
    buttonMode = true;
}

void PromoMoreAppsButton::errorHandler(rt::Event*) { setVisible(false); }

void PromoMoreAppsButton::openLink(rt::Event*) { PromoRequest::openStore(link); }

void PromoMoreAppsButton::leftStage(rt::Event& e) {
    if (e.target.get() == this && myLoaderRes) myLoaderRes->close();
}

}  // namespace lark
