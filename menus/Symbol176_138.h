// The settings panel's link to the application's page on a photo-sharing network.
#pragma once

#include "menus/OutsideLinkButton.h"

namespace lark {

class Symbol176_138 : public OutsideLinkButton {
public:
    std::string className() const override { return "Symbol176_138"; }

protected:
    std::string address() const override;
};

}  // namespace lark
