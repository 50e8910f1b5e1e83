/*
 * A button that wires itself. Its frame-1 script stops it, makes it a hand-cursor button whose
 * children take no mouse events, and sends a press to the root's `exit`.
 */
#include "shell/BackToMenuButton.h"

#include "shell/MainTimeline.h"

namespace lark {

BackToMenuButton::BackToMenuButton() : rt::MovieClip("BackToMenuButton") { addFrameScript(1, [this] { wire(); }); }

void BackToMenuButton::wire() {
    stop();
    buttonMode = true;
    setMouseChildren(false);
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &BackToMenuButton::goBack);
}

void BackToMenuButton::goBack(rt::Event*) {
    if (auto* root = MainTimeline::of(*this)) root->exit();
}

RT_SYMBOL(BackToMenuButton);

}  // namespace lark
