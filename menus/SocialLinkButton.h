// Symbol `Symbol175_137`: the settings panel's link to the maker's page on a social network.
#pragma once

#include "menus/OutsideLinkButton.h"

namespace lark {

class SocialLinkButton : public OutsideLinkButton {
protected:
    std::string address() const override;
};

}  // namespace lark
