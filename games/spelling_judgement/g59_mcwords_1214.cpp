/*
 * Word review panel: on frame 1 it wires `btnOver`, so that a mouse release moves the panel to y =
 * kHiddenY (-3000), out of view.
 */
#include "games/spelling_judgement/g59_mcwords_1214.h"

namespace lark {

RT_SYMBOL(g59_mcwords_1214);

g59_mcwords_1214::g59_mcwords_1214() { addFrameScript(1, [this] { frame1(); }); }

void g59_mcwords_1214::frame1() {
    if (auto btn = child<rt::MovieClip>("btnOver")) {
        btn->addEventListener(rt::MouseEvent::MOUSE_UP, this, &g59_mcwords_1214::closeWords);
        btn->buttonMode = true;
    }
}

// Only y changes: the panel stays visible and keeps its word text for the next time it is shown.
void g59_mcwords_1214::closeWords(rt::Event&) { setY(kHiddenY); }

}  // namespace lark
