/*
 * Wires the editor's close button on frame 1, adding a hand cursor when the button is a sprite.
 * Closing asks the root to hide the editor, and also to go to "menu" when the root was on the
 * frame labelled "multi".
 */
#include "menus/editorMc_289.h"

#include "menus/RootLink.h"

namespace lark {

RT_SYMBOL(editorMc_289);

editorMc_289::editorMc_289() { addFrameScript(1, [this] { frame1(); }); }

void editorMc_289::frame1() {
    stop();
    if (auto close = getChildByName("btnClose")) {
        close->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &editorMc_289::closeMe);
        if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(close)) sprite->buttonMode = true;
    }
}

void editorMc_289::closeMe(rt::MouseEvent&) {
    auto root = RootLink::root(*this);
    if (!root) return;
    // The root's frame label is read before hideMulti is called, so the check reflects where the
    // root was when the button was pressed.
    bool betweenTurns = root->get("currentLabel").toString() == "multi";
    root->call("hideMulti", {rt::Value(nullptr)});
    // On any other root frame, hiding the editor is the only effect.
    if (betweenTurns) root->call("gotoAndStop", {rt::Value("menu")});
}

}  // namespace lark
