/*
 * Runs the "more apps" button. Frame 1 creates a loader and sends the promotion request, and an
 * accepted reply stores the store link and makes a press open it. Unlike the icon tile, frame 1
 * does not hide it and it loads no image.
 */
#include "online/btnPhoneMore_2260.h"

#include "online/PromoRequest.h"

namespace lark {

RT_SYMBOL(btnPhoneMore_2260);

btnPhoneMore_2260::btnPhoneMore_2260() {
    expose("link", link);
    method("showAd", [this](const rt::Args&) { showAd(); return rt::Value(); });
    addFrameScript(1, [this] { frame1(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &btnPhoneMore_2260::leftStage);
}

btnPhoneMore_2260::~btnPhoneMore_2260() {
    if (myLoaderRes) myLoaderRes->close();
}

void btnPhoneMore_2260::frame1() {
    myLoaderRes = PromoRequest::newLoader();
    showAd();
}

void btnPhoneMore_2260::showAd() {
    if (!myLoaderRes) return;
    PromoRequest::send(*myLoaderRes, this);
}

void btnPhoneMore_2260::onResLoad(rt::Event*) {
    // Replies arriving after the button has left the stage are ignored; leftStage also closes the
    // loader.
    if (!myLoaderRes || !onStage()) return;
    auto offer = PromoRequest::offer(myLoaderRes->data);
    if (!offer) return;
    if (!offer->store) {
        setVisible(false);
        return;
    }
    link = *offer->store;
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &btnPhoneMore_2260::openLink);
    buttonMode = true;
}

void btnPhoneMore_2260::errorHandler(rt::Event*) { setVisible(false); }

void btnPhoneMore_2260::openLink(rt::Event*) { PromoRequest::openStore(link); }

void btnPhoneMore_2260::leftStage(rt::Event& e) {
    if (e.target.get() == this && myLoaderRes) myLoaderRes->close();
}

}  // namespace lark
