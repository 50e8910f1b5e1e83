#include "menus/StoreLinkButton.h"

#include "shared/widgets/HostLink.h"
#include "runtime/net/NetSettings.h"

namespace lark {

RT_SYMBOL_AS(StoreLinkButton, "Symbol178_140");

std::string StoreLinkButton::address() const {
    const auto& links = rt::NetSettings::instance();
    auto root = HostLink::root(*this);
    // Compared as a number, so a stored text "0" also means the developer page.
    if (!root || root->get("amazon").toNumber() == 0) return links.developerPage;
    return links.storeSearchPage;
}

}  // namespace lark
