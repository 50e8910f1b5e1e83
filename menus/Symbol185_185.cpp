/*
 * A press moves the parent movie clip one frame on, and from its last frame back to "notes". It
 * does nothing if the parent is not a movie clip.
 */
#include "menus/Symbol185_185.h"

namespace lark {

RT_SYMBOL(Symbol185_185);

Symbol185_185::Symbol185_185() { addFrameScript(1, [this] { frame1(); }); }

void Symbol185_185::frame1() { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Symbol185_185::goNext); }

void Symbol185_185::goNext(rt::MouseEvent&) {
    auto panel = std::dynamic_pointer_cast<rt::MovieClip>(parent());
    if (!panel) return;
    if (panel->currentFrame() == panel->totalFrames()) panel->gotoAndStop(rt::Value("notes"));
    else panel->nextFrame();
}

}  // namespace lark
