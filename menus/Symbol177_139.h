// The settings panel's link to the maker's privacy page.
#pragma once

#include "menus/OutsideLinkButton.h"

namespace lark {

class Symbol177_139 : public OutsideLinkButton {
public:
    std::string className() const override { return "Symbol177_139"; }

protected:
    std::string address() const override;
};

}  // namespace lark
