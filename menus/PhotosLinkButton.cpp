/*
 * Supplies the base link button's address from the network settings' photoPage.
 */
#include "menus/PhotosLinkButton.h"

#include "runtime/net/NetSettings.h"

namespace lark {

RT_SYMBOL_AS(PhotosLinkButton, "Symbol176_138");

std::string PhotosLinkButton::address() const { return rt::NetSettings::instance().photoPage; }

}  // namespace lark
