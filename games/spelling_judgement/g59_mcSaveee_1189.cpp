/*
 * Wires up a continue, new-game and menu dialog on its first frame. Continue and New call the
 * parent's `loadLevel` and `realStart` by name through HostLink on a mouse press. Menu acts on
 * release and asks HostLink to run `gotoAndStop` with "menu", passing this dialog.
 */
#include "games/spelling_judgement/g59_mcSaveee_1189.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(g59_mcSaveee_1189);

g59_mcSaveee_1189::g59_mcSaveee_1189() { addFrameScript(1, [this] { frame1(); }); }

void g59_mcSaveee_1189::frame1() {
    auto game = parent();
    auto btnContinue = child<rt::MovieClip>("btnContinue");
    auto btnNew = child<rt::MovieClip>("btnNew");
    auto btnMenu = child<rt::MovieClip>("btnMenu");
    if (btnContinue) HostLink::listen(*btnContinue, rt::MouseEvent::MOUSE_DOWN, game, "loadLevel");
    if (btnNew) HostLink::listen(*btnNew, rt::MouseEvent::MOUSE_DOWN, game, "realStart");
    if (btnMenu) btnMenu->addEventListener(rt::MouseEvent::MOUSE_UP, this, &g59_mcSaveee_1189::exit);
    // Each button that was found gets the hand cursor; a missing button is skipped, as it is in
    // the listener lines above.
    for (const auto& b : {btnContinue, btnNew, btnMenu})
        if (b) b->buttonMode = true;
}

void g59_mcSaveee_1189::exit(rt::Event&) { HostLink::call(*this, "gotoAndStop", {rt::Value("menu")}); }

}  // namespace lark
