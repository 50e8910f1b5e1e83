/*
 * Supplies the social page address from the shared network settings as the link target.
 */
#include "menus/SocialLinkButton.h"

#include "runtime/net/NetSettings.h"

namespace lark {

RT_SYMBOL_AS(SocialLinkButton, "Symbol175_137");

std::string SocialLinkButton::address() const { return rt::NetSettings::instance().socialPage; }

}  // namespace lark
