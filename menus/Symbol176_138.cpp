/*
 * Supplies the photo-sharing link button's address, read from the network settings.
 */
#include "menus/Symbol176_138.h"

#include "runtime/net/NetSettings.h"

namespace lark {

RT_SYMBOL(Symbol176_138);

// Returns the `photoPage` entry of NetSettings::instance() as the address.
std::string Symbol176_138::address() const { return rt::NetSettings::instance().photoPage; }

}  // namespace lark
