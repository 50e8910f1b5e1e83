/*
 * Supplies the base link button's address from the network settings' privacyPage.
 */
#include "menus/PrivacyLinkButton.h"

#include "runtime/net/NetSettings.h"

namespace lark {

RT_SYMBOL_AS(PrivacyLinkButton, "Symbol177_139");

std::string PrivacyLinkButton::address() const { return rt::NetSettings::instance().privacyPage; }

}  // namespace lark
