#include "online/btnPhoneMore_2260.h"

#include "online/PromoRequest.h"
#include "runtime/net/URLLoaderDataFormat.h"
#include "runtime/net/navigateToURL.h"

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
    myLoaderRes = std::make_shared<rt::URLLoader>();
    myLoaderRes->dataFormat = rt::URLLoaderDataFormat::VARIABLES;
    showAd();
}

void btnPhoneMore_2260::showAd() {
    if (!myLoaderRes) return;
    myLoaderRes->load(PromoRequest::request());
    myLoaderRes->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &btnPhoneMore_2260::errorHandler);
    myLoaderRes->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this, &btnPhoneMore_2260::errorHandler);
    myLoaderRes->addEventListener(rt::Event::COMPLETE, this, &btnPhoneMore_2260::onResLoad);
}

void btnPhoneMore_2260::onResLoad(rt::Event*) {
    if (!myLoaderRes || !onStage()) return;
    rt::Value reply = myLoaderRes->data;
    rt::Value icon = reply.get("image");
    if (icon.isNullish() || icon.toString().empty()) return;
    rt::Value given = reply.get("link");
    auto store = PromoRequest::storeLink(given.isNullish() ? "" : given.toString());
    if (!store) {
        setVisible(false);
        return;
    }
    link = *store;
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &btnPhoneMore_2260::openLink);
    buttonMode = true;
}

void btnPhoneMore_2260::errorHandler(rt::Event*) { setVisible(false); }

void btnPhoneMore_2260::openLink(rt::Event*) {
    if (!link.empty()) rt::navigateToURL(rt::URLRequest(link));
}

void btnPhoneMore_2260::leftStage(rt::Event& e) {
    if (e.target.get() == this && myLoaderRes) myLoaderRes->close();
}

}  // namespace lark
