#include "menus/HelpProgressButton.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(HelpProgressButton, "Symbol5_231");

HelpProgressButton::HelpProgressButton() { addFrameScript(1, [this] { arm(); }); }

void HelpProgressButton::arm() {
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &HelpProgressButton::showP);
    setMouseChildren(false);
}

void HelpProgressButton::showP(rt::MouseEvent&) {
    // The game number is the text of the instance name after its first letter ("25" for `p25`).
    const std::string& n = name();
    HostLink::call(*this, "showProgress", {rt::Value(n.size() > 1 ? n.substr(1) : std::string())});
}

}  // namespace lark
