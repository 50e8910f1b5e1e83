#include "online/PromoIconTile.h"

#include "online/PromoRequest.h"
#include "runtime/display/Bitmap.h"

namespace lark {

RT_SYMBOL_AS(PromoIconTile, "aaaa_470");

namespace {
constexpr double kIconSize = 100;
}

PromoIconTile::PromoIconTile() {
    expose("link", link);
    addFrameScript(1, [this] { setUp(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &PromoIconTile::leftStage);
}

PromoIconTile::~PromoIconTile() {
    if (myLoaderRes) myLoaderRes->close();
    if (imageLoader) imageLoader->close();
}

void PromoIconTile::setUp() {
    myLoaderRes = PromoRequest::newLoader();
    showAd();
    setVisible(false);
}

void PromoIconTile::showAd() {
    if (!myLoaderRes) return;
    PromoRequest::send(*myLoaderRes, this);
}

void PromoIconTile::onResLoad(rt::Event*) {
    if (!myLoaderRes || !onStage()) return;
    auto offer = PromoRequest::offer(myLoaderRes->data);
    if (!offer) return;
    if (!offer->store || !PromoRequest::imageAddress(offer->icon)) {
        setVisible(false);
        return;
    }
    if (auto bc = getChildByName("bc")) bc->setVisible(false);
    link = *offer->store;
    if (imageLoader) imageLoader->close();
    imageLoader = std::make_shared<rt::Loader>();
    const auto& info = imageLoader->contentLoaderInfo();
    info->addEventListener(rt::Event::COMPLETE, this, &PromoIconTile::loadComplete);
    info->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &PromoIconTile::errorHandler);
    info->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this, &PromoIconTile::errorHandler);
    imageLoader->load(rt::URLRequest(offer->icon));
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PromoIconTile::openLink);
    buttonMode = true;
}

void PromoIconTile::loadComplete(rt::Event*) {
    if (!imageLoader) return;
    auto picture = std::dynamic_pointer_cast<rt::Bitmap>(imageLoader->content());
    if (!picture) return;
    picture->smoothing = true;
    if (image && image != picture && image->parentRaw() == this) removeChild(image);
    image = picture;
    addChild(picture);
    picture->setWidth(kIconSize);
    picture->setHeight(kIconSize);
    setVisible(true);
}

void PromoIconTile::errorHandler(rt::Event*) { setVisible(false); }

void PromoIconTile::openLink(rt::Event*) { PromoRequest::openStore(link); }

void PromoIconTile::leftStage(rt::Event& e) {
    if (e.target.get() != this) return;
    // A tile that has left the menu takes no late reply: the next menu places a tile of its own.
    if (myLoaderRes) myLoaderRes->close();
    if (imageLoader) imageLoader->close();
}

}  // namespace lark
