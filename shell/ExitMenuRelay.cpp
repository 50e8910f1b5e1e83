/*
 * Its frame-1 script stops this clip and sends the root to the "menu" label; off the stage it only
 * stops.
 */
#include "shell/ExitMenuRelay.h"

#include "shell/MainTimeline.h"

namespace lark {

ExitMenuRelay::ExitMenuRelay() : rt::MovieClip("ExitMenuRelay") { addFrameScript(1, [this] { sendRootToMenu(); }); }

void ExitMenuRelay::sendRootToMenu() {
    stop();
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("menu"));
}

RT_SYMBOL(ExitMenuRelay);

}  // namespace lark
