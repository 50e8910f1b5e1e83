/*
 * Moves its parent settings panel one page on per press, and from the last frame back to notes.
 */
#include "menus/SettingsNextPageButton.h"

#include "menus/SettingsPanel.h"

namespace lark {

RT_SYMBOL_AS(SettingsNextPageButton, "Symbol185_185");

SettingsNextPageButton::SettingsNextPageButton() {
    addFrameScript(1, [this] { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SettingsNextPageButton::goNext); });
}

void SettingsNextPageButton::goNext(rt::MouseEvent&) {
    // Without a SettingsPanel host the press does nothing.
    auto panel = host<SettingsPanel>();
    if (!panel) return;
    // On the last frame, 48 of 48, it returns to notes; otherwise it advances one.
    if (panel->currentFrame() == panel->totalFrames()) panel->gotoAndStop(rt::Value("notes"));
    else panel->nextFrame();
}

}  // namespace lark
