// Symbol `Symbol176_138`: the settings panel's link to the application's page on a photo-sharing network.
#pragma once

#include "menus/OutsideLinkButton.h"

namespace lark {

class PhotosLinkButton : public OutsideLinkButton {
protected:
    std::string address() const override;
};

}  // namespace lark
