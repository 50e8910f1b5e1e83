/*
 * Opens the settings panel's fourth frame, given by number rather than label.
 */
#include "menus/SettingsFourthPageButton.h"

#include "menus/SettingsPanel.h"

namespace lark {

RT_SYMBOL_AS(SettingsFourthPageButton, "Symbol184_130");

rt::Value SettingsFourthPageButton::page() const { return rt::Value(SettingsPanel::kFourthPage); }

}  // namespace lark
