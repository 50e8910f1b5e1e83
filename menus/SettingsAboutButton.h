// Symbol `KopieSymbol182_129`: the "about" button on the settings panel's notes pages: its press sends the
// root's `mcPrivacy` to the page labelled "about".
#pragma once

#include "menus/SettingsPanelButton.h"

namespace lark {

class SettingsAboutButton : public SettingsPanelButton {
protected:
    rt::Value page() const override;
};

}  // namespace lark
