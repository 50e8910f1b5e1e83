/*
 * Supplies the privacy link button's address, read from the network settings.
 */
#include "menus/Symbol177_139.h"

#include "runtime/net/NetSettings.h"

namespace lark {

RT_SYMBOL(Symbol177_139);

// Returns the `privacyPage` entry of NetSettings::instance() as the address.
std::string Symbol177_139::address() const { return rt::NetSettings::instance().privacyPage; }

}  // namespace lark
