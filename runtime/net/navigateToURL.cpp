/*
 * Checks an address against the openable rules, and passes it to UrlOpener only when it passes; a
 * refused address is traced in printable form.
 */
#include "runtime/net/navigateToURL.h"

#include "runtime/net/NetText.h"
#include "runtime/value/Trace.h"

namespace rt {

bool isOpenableUrl(const std::string& url) {
    const std::string scheme = net::urlScheme(url);
    if (scheme != "http" && scheme != "https") return false;
    if (url.compare(scheme.size(), 3, "://") != 0 || url.size() == scheme.size() + 3) return false;
    if (url.size() > 8192) return false;
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

void navigateToURL(const URLRequest& request, const std::string&) {
    if (!isOpenableUrl(request.url)) {
        traceLine("navigateToURL: refused " + net::printable(request.url));
        return;
    }
    traceLine("navigateToURL: opening " + request.url);
    UrlOpener::open(request.url);
}

}  // namespace rt
