/*
 * Builds the promotion request and turns its variables reply into an Offer. The reply's link is
 * cut down to a checked id, and that id is appended to the runtime's configured store prefix. The
 * reply therefore never supplies the store address itself.
 */
#include "online/PromoRequest.h"

#include "runtime/net/NetSettings.h"
#include "runtime/net/URLLoaderDataFormat.h"
#include "runtime/net/navigateToURL.h"
#include "runtime/value/Math.h"
#include "runtime/value/Value.h"

namespace lark {

namespace {

// Ids longer than 200 characters are refused outright.
constexpr std::size_t kMaxIdLength = 200;

bool idCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

}  // namespace

rt::URLRequest PromoRequest::request() {
    return rt::URLRequest("/promo/loadAndroidIcon.php?num" + rt::numberToString(rt::Math::random()));
}

rt::URLLoaderPtr PromoRequest::newLoader() {
    auto loader = std::make_shared<rt::URLLoader>();
    loader->dataFormat = rt::URLLoaderDataFormat::VARIABLES;
    return loader;
}

std::optional<PromoRequest::Offer> PromoRequest::offer(const rt::Value& reply) {
    rt::Value icon = reply.get("image");
    // An undefined, null or empty `image` means no offer at all.
    if (icon.isNullish() || icon.toString().empty()) return std::nullopt;
    rt::Value given = reply.get("link");
    // A missing `link` still yields an offer, but with no store page.
    return Offer{icon.toString(), storeLink(given.isNullish() ? "" : given.toString())};
}

void PromoRequest::openStore(const std::string& link) {
    if (!link.empty()) rt::navigateToURL(rt::URLRequest(link));
}

std::optional<std::string> PromoRequest::storeLink(const std::string& link) {
    const std::string marker = "?id=";
    std::size_t at = link.find(marker);
    if (at == std::string::npos) return std::nullopt;
    // A store link may carry further parameters ("?id=com.example.app&hl=en"): the id ends at the first "&".
    std::string id = link.substr(at + marker.size());
    id = id.substr(0, id.find('&'));
    if (id.empty() || id.size() > kMaxIdLength) return std::nullopt;
    for (char c : id)
        if (!idCharacter(c)) return std::nullopt;
    // The store page is the configured prefix followed by the checked id, never the address the
    // reply sent.
    return rt::NetSettings::instance().storeAppPrefix + id;
}

bool PromoRequest::imageAddress(const std::string& url) { return rt::isOpenableUrl(url); }

}  // namespace lark
