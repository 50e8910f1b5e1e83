#include "online/sharebuttonnew_2323.h"

#include "online/ScoreShare.h"

namespace lark {

RT_SYMBOL(sharebuttonnew_2323);

sharebuttonnew_2323::sharebuttonnew_2323() {
    method("share", [this](const rt::Args&) {
        share(nullptr);
        return rt::Value();
    });
    addFrameScript(1, [this] { frame1(); });
}

void sharebuttonnew_2323::frame1() { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &sharebuttonnew_2323::share); }

// The score is read at the moment of the press; nothing is remembered between presses.
void sharebuttonnew_2323::share(rt::Event*) { ScoreShare::shareFrom(*this, "score", "Larkspoon PRO"); }

}  // namespace lark
