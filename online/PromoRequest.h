// What the promotion tiles share: the promotion request and its reply, and the checks that keep a reply from
// choosing what is fetched or opened. The icon is fetched only from an absolute http or https address (the
// runtime caps its size), and the store link is built only from an id of letters, digits, "." and "_" taken
// after the link's first "?id=", up to a further parameter ("&").
#pragma once

#include <optional>
#include <string>

#include "runtime/events/Event.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "runtime/value/Value.h"

namespace lark {

class PromoRequest {
public:
    // What a reply offers: the icon's address, and the store page when the reply's link holds an acceptable id.
    struct Offer {
        std::string icon;
        std::optional<std::string> store;
    };

    // GET "/promo/loadAndroidIcon.php?num<random>" on the services (the number only defeats caches).
    static rt::URLRequest request();
    // A loader for the reply, which comes as variables.
    static rt::URLLoaderPtr newLoader();
    // Sends the request on `loader`; its reply goes to the tile's onResLoad, a failure to its errorHandler.
    template <class Tile>
    static void send(rt::URLLoader& loader, Tile* tile) {
        loader.load(request());
        loader.addEventListener(rt::IOErrorEvent::IO_ERROR, tile, &Tile::errorHandler);
        loader.addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, tile, &Tile::errorHandler);
        loader.addEventListener(rt::Event::COMPLETE, tile, &Tile::onResLoad);
    }
    // The reply's offer, or nothing when it names no icon (the tile is then left as it is).
    static std::optional<Offer> offer(const rt::Value& reply);
    // Opens the store page a tile holds (nothing before one has arrived).
    static void openStore(const std::string& link);

    // The store page of the application named by `link`, or nothing when the link holds no acceptable id.
    static std::optional<std::string> storeLink(const std::string& link);
    // True when an icon may be fetched from `url`.
    static bool imageAddress(const std::string& url);
};

}  // namespace lark
