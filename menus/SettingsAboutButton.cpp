/*
 * Sends the settings panel to its page labelled about when pressed.
 */
#include "menus/SettingsAboutButton.h"

namespace lark {

RT_SYMBOL_AS(SettingsAboutButton, "KopieSymbol182_129");

rt::Value SettingsAboutButton::page() const { return rt::Value("about"); }

}  // namespace lark
