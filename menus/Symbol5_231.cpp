#include "menus/Symbol5_231.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(Symbol5_231);

Symbol5_231::Symbol5_231() { addFrameScript(1, [this] { frame1(); }); }

void Symbol5_231::frame1() {
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Symbol5_231::showP);
    setMouseChildren(false);
}

void Symbol5_231::showP(rt::MouseEvent&) {
    // The game number is the text of the instance name after its first letter ("25" for `p25`).
    const std::string& n = name();
    HostLink::call(*this, "showProgress", {rt::Value(n.size() > 1 ? n.substr(1) : std::string())});
}

}  // namespace lark
