#include "shell/BackToMenuButton.h"

namespace lark {

BackToMenuButton::BackToMenuButton() : rt::MovieClip("BackToMenuButton") { addFrameScript(1, [this] { frame1(); }); }

void BackToMenuButton::frame1() {
    stop();
    buttonMode = true;
    setMouseChildren(false);
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &BackToMenuButton::goBack);
}

void BackToMenuButton::goBack(rt::Event*) { rt::Value(root()).call("exit", {}); }

RT_SYMBOL(BackToMenuButton);

}  // namespace lark
