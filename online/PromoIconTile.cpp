/*
 * Extends the promotion clip by downloading the offered icon and drawing it at 100 x 100, staying
 * hidden from setUp until the picture is in. An offer with no acceptable store page, or with an
 * icon address that imageAddress refuses, hides the tile before any download starts.
 */
#include "online/PromoIconTile.h"

#include "runtime/display/Bitmap.h"

namespace lark {

RT_SYMBOL_AS(PromoIconTile, "aaaa_470");

namespace {
constexpr double kIconSize = 100;
}

void PromoIconTile::setUp() {
    PromoClip::setUp();
    setVisible(false);
}

void PromoIconTile::onResLoad(rt::Event*) {
    auto offer = arrivedOffer();
    if (!offer) return;
    if (!offer->store || !PromoRequest::imageAddress(offer->icon)) {
        setVisible(false);
        return;
    }
    if (auto bc = getChildByName("bc")) bc->setVisible(false);
    if (imageLoader) imageLoader->close();
    imageLoader = std::make_shared<rt::Loader>();
    const auto& info = imageLoader->contentLoaderInfo();
    info->addEventListener(rt::Event::COMPLETE, this, &PromoIconTile::loadComplete);
    // The error handlers are PromoClip members, so they are registered through a PromoClip
    // pointer.
    PromoClip* clip = this;
    info->addEventListener(rt::IOErrorEvent::IO_ERROR, clip, &PromoClip::errorHandler);
    info->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, clip, &PromoClip::errorHandler);
    imageLoader->load(rt::URLRequest(offer->icon));
    offerStore(*offer->store);
}

void PromoIconTile::loadComplete(rt::Event*) {
    if (!imageLoader) return;
    auto picture = std::dynamic_pointer_cast<rt::Bitmap>(imageLoader->content());
    if (!picture) return;
    picture->smoothing = true;
    // A previous icon still parented here is removed, so repeated replies do not stack pictures.
    if (image && image != picture && image->parentRaw() == this) removeChild(image);
    image = picture;
    addChild(picture);
    picture->setWidth(kIconSize);
    picture->setHeight(kIconSize);
    setVisible(true);
}

}  // namespace lark
