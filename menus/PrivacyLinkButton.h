// Symbol `Symbol177_139`: the settings panel's link to the maker's privacy page.
#pragma once

#include "menus/OutsideLinkButton.h"

namespace lark {

class PrivacyLinkButton : public OutsideLinkButton {
protected:
    std::string address() const override;
};

}  // namespace lark
