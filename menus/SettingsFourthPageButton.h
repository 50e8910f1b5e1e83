// Symbol `Symbol184_130`: a button that opens the fourth frame of the settings panel (the root's
// `mcPrivacy`; in this document its about page). No screen of this document places it.
#pragma once

#include "menus/SettingsPanelButton.h"

namespace lark {

class SettingsFourthPageButton : public SettingsPanelButton {
protected:
    rt::Value page() const override;
};

}  // namespace lark
