/*
 * Shows a downloaded picture inside the artwork's `bc` frame and opens the stored store link when
 * pressed. loadImage, also reachable by name, is the entry point: it stores the link, hides the
 * tile when imageAddress refuses the address, and otherwise starts a Loader. That Loader's
 * completion draws the picture, and its failure hides the tile.
 */
#include "online/PhotoHolder.h"

#include "online/PromoRequest.h"
#include "runtime/display/Bitmap.h"
#include "runtime/net/navigateToURL.h"

namespace lark {

RT_SYMBOL(PhotoHolder);

namespace {
constexpr double kPhotoSize = 60;
}

PhotoHolder::PhotoHolder() {
    expose("img", img);
    expose("market", market);
    // Missing arguments are passed on as empty strings.
    method("loadImage", [this](const rt::Args& a) {
        loadImage(a.size() > 0 ? a[0].toString() : "", a.size() > 1 ? a[1].toString() : "");
        return rt::Value();
    });
    addFrameScript(1, [] {});
}

PhotoHolder::~PhotoHolder() {
    // A pending download is closed when the tile is destroyed.
    if (imageLoader) imageLoader->close();
}

void PhotoHolder::loadImage(const std::string& url, const std::string& marketLink) {
    market = marketLink;
    if (!PromoRequest::imageAddress(url)) {
        setVisible(false);
        return;
    }
    // A repeated call abandons the previous download before starting another.
    if (imageLoader) imageLoader->close();
    imageLoader = std::make_shared<rt::Loader>();
    const auto& info = imageLoader->contentLoaderInfo();
    info->addEventListener(rt::Event::COMPLETE, this, &PhotoHolder::loadComplete);
    info->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &PhotoHolder::errorHandler);
    info->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, this, &PhotoHolder::errorHandler);
    imageLoader->load(rt::URLRequest(url));
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PhotoHolder::openLink);
    buttonMode = true;
}

void PhotoHolder::loadComplete(rt::Event*) {
    if (!imageLoader) return;
    auto picture = std::dynamic_pointer_cast<rt::Bitmap>(imageLoader->content());
    auto frame = child<rt::DisplayObjectContainer>("bc");
    if (!picture || !frame) return;
    picture->smoothing = true;
    image = picture;
    frame->addChild(picture);
    // Whatever the source size, the picture is scaled to exactly 60 x 60.
    picture->setWidth(kPhotoSize);
    picture->setHeight(kPhotoSize);
    // The frame's own `bc` child is the placeholder, hidden once the real picture is in.
    if (auto placeholder = frame->getChildByName("bc")) placeholder->setVisible(false);
}

void PhotoHolder::errorHandler(rt::Event*) { setVisible(false); }

void PhotoHolder::openLink(rt::Event*) { rt::navigateToURL(rt::URLRequest(market)); }

}  // namespace lark
