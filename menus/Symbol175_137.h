// The settings panel's link to the maker's page on a social network.
#pragma once

#include "menus/OutsideLinkButton.h"

namespace lark {

class Symbol175_137 : public OutsideLinkButton {
public:
    std::string className() const override { return "Symbol175_137"; }

protected:
    std::string address() const override;
};

}  // namespace lark
