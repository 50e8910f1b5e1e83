/*
 * Supplies the social-network link button's address, read from the network settings.
 */
#include "menus/Symbol175_137.h"

#include "runtime/net/NetSettings.h"

namespace lark {

// Registers the class so the runtime can create it by its symbol name.
RT_SYMBOL(Symbol175_137);

// Returns the `socialPage` entry of NetSettings::instance() as the address.
std::string Symbol175_137::address() const { return rt::NetSettings::instance().socialPage; }

}  // namespace lark
