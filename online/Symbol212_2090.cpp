#include "online/Symbol212_2090.h"

#include "online/ScoreShare.h"

namespace lark {

RT_SYMBOL(Symbol212_2090);

Symbol212_2090::Symbol212_2090() {
    method("share", [this](const rt::Args&) {
        share(nullptr);
        return rt::Value();
    });
    addFrameScript(1, [this] { frame1(); });
}

void Symbol212_2090::frame1() { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Symbol212_2090::share); }

// The score is read at the moment of the press; nothing is remembered between presses.
void Symbol212_2090::share(rt::Event*) { ScoreShare::shareFrom(*this, "tf_score", "LARKSPOON PRO"); }

}  // namespace lark
