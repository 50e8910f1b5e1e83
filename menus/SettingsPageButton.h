// Symbol `Symbol182_127`: a button that opens the settings page of the settings panel (the root's
// `mcPrivacy`, frame labelled "settings"). No screen of this document places it.
#pragma once

#include "menus/SettingsPanelButton.h"

namespace lark {

class SettingsPageButton : public SettingsPanelButton {
protected:
    rt::Value page() const override;
};

}  // namespace lark
