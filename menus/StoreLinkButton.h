// Symbol `Symbol178_140`: the settings panel's link to the maker's apps: the developer page of the app store
// while the root's `amazon` is 0 (as it always is: nothing sets it otherwise), else a product search in a
// retailer's store.
#pragma once

#include "menus/OutsideLinkButton.h"

namespace lark {

class StoreLinkButton : public OutsideLinkButton {
protected:
    std::string address() const override;
};

}  // namespace lark
