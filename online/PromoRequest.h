// What the promotion tiles share: the promotion request, and the checks that keep a reply from choosing
// what is fetched or opened. The icon is fetched only from an absolute http or https address (the runtime
// caps its size), and the store link is built only from an id of letters, digits, "." and "_" taken after
// the link's first "?id=".
#pragma once

#include <optional>
#include <string>

#include "runtime/net/URLRequest.h"

namespace lark {

class PromoRequest {
public:
    // GET "/promo/loadAndroidIcon.php?num<random>" on the services (the number only defeats caches).
    static rt::URLRequest request();
    // The store page of the application named by `link`, or nothing when the link holds no acceptable id.
    static std::optional<std::string> storeLink(const std::string& link);
    // True when an icon may be fetched from `url`.
    static bool imageAddress(const std::string& url);
};

}  // namespace lark
