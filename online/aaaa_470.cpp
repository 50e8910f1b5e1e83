/*
 * Runs the promotion icon tile. Frame 1 creates a request loader, sends the promotion request and
 * hides the tile. The reply's store link and icon address decide whether an icon load starts, and
 * a finished load draws the icon and shows the tile. Both loaders are closed when the tile leaves
 * the stage or is destroyed.
 */
#include "online/aaaa_470.h"

#include "online/PromoRequest.h"
#include "runtime/display/Bitmap.h"

namespace lark {

RT_SYMBOL(aaaa_470);

namespace {
constexpr double kIconSize = 100;
}

aaaa_470::aaaa_470() {
    expose("link", link);
    method("showAd", [this](const rt::Args&) { showAd(); return rt::Value(); });
    addFrameScript(1, [this] { frame1(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &aaaa_470::leftStage);
}

aaaa_470::~aaaa_470() {
    if (myLoaderRes) myLoaderRes->close();
    if (imageLoader) imageLoader->close();
}

void aaaa_470::frame1() {
    myLoaderRes = PromoRequest::newLoader();
    showAd();
    setVisible(false);
}

void aaaa_470::showAd() {
    // showAd is also exposed by name; before frame 1 has made the loader it does nothing.
    if (!myLoaderRes) return;
    PromoRequest::send(*myLoaderRes, this);
}

void aaaa_470::onResLoad(rt::Event*) {
    if (!myLoaderRes || !onStage()) return;
    auto offer = PromoRequest::offer(myLoaderRes->data);
    // An unreadable reply leaves visibility unchanged.
    if (!offer) return;
    if (!offer->store || !PromoRequest::imageAddress(offer->icon)) {
        setVisible(false);
        return;
    }
    if (auto bc = getChildByName("bc")) bc->setVisible(false);
    link = *offer->store;
    // A later accepted reply closes the earlier icon load, so only the latest one can draw.
    if (imageLoader) imageLoader->close();
    imageLoader = std::make_shared<rt::Loader>();
    const auto& info = imageLoader->contentLoaderInfo();
    info->addEventListener(rt::Event::COMPLETE, this, &aaaa_470::loadComplete);
    info->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &aaaa_470::errorHandler);
    info->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this, &aaaa_470::errorHandler);
    imageLoader->load(rt::URLRequest(offer->icon));
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &aaaa_470::openLink);
    buttonMode = true;
}

void aaaa_470::loadComplete(rt::Event*) {
    if (!imageLoader) return;
    auto picture = std::dynamic_pointer_cast<rt::Bitmap>(imageLoader->content());
    if (!picture) return;
    picture->smoothing = true;
    // The previous icon is removed only while it is still this tile's child, so a repeated load
    // shows one icon.
    if (image && image != picture && image->parentRaw() == this) removeChild(image);
    image = picture;
    addChild(picture);
    picture->setWidth(kIconSize);
    picture->setHeight(kIconSize);
    setVisible(true);
}

void aaaa_470::errorHandler(rt::Event*) { setVisible(false); }

void aaaa_470::openLink(rt::Event*) { PromoRequest::openStore(link); }

void aaaa_470::leftStage(rt::Event& e) {
    if (e.target.get() != this) return;
    // A tile that has left the menu takes no late reply: the next menu places a tile of its own.
    if (myLoaderRes) myLoaderRes->close();
    if (imageLoader) imageLoader->close();
}

}  // namespace lark
