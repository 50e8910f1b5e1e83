// Opens an outside web page (store, social and privacy pages). Only http and https addresses without blanks
// or control characters are opened; anything else is refused with a trace line. Nothing is waited for and
// nothing is reported back; the request's data and the window name are not used.
#pragma once

#include <string>

#include "runtime/net/URLRequest.h"
#include "runtime/net/UrlOpener.h"

namespace rt {

// True when `url` is an address navigateToURL would open.
bool isOpenableUrl(const std::string& url);
void navigateToURL(const URLRequest& request, const std::string& window = "");

}  // namespace rt
