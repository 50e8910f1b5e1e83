/*
 * Opens the settings panel's page labelled settings when pressed.
 */
#include "menus/SettingsPageButton.h"

namespace lark {

RT_SYMBOL_AS(SettingsPageButton, "Symbol182_127");

rt::Value SettingsPageButton::page() const { return rt::Value("settings"); }

}  // namespace lark
