// The settings panel's link to the maker's apps: the developer page of the app store while the root's
// `amazon` is 0 (as it always is: nothing sets it otherwise), else a product search in a retailer's store.
#pragma once

#include "menus/OutsideLinkButton.h"

namespace lark {

class Symbol178_140 : public OutsideLinkButton {
public:
    std::string className() const override { return "Symbol178_140"; }

protected:
    std::string address() const override;
};

}  // namespace lark
