/*
 * Adds an exit-menu frame to the shared save question; its buttons reach the host and the root
 * through weakly held by-name listeners, and New game restarts through the host's Main.
 */
#include "shared/widgets/LetterTilesSaveDialog.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(LetterTilesSaveDialog, "saveDialog2_529");

LetterTilesSaveDialog::LetterTilesSaveDialog() : SaveGameDialog("score7") {
    addFrameScript(kExitMenu, [this] { wireExitMenu(); });
}

void LetterTilesSaveDialog::wireExitMenu() {
    if (auto b = btnSave()) {
        // Without a parent, Save gets no listener, but its visibility is still set.
        if (auto h = parent()) HostLink::listen(*b, rt::MouseEvent::MOUSE_DOWN, h, "saveGame");
        // Nothing to resume before the first accepted word: the host shows the button from then on.
        b->setVisible(host().get("score").get("value").toNumber() > 0);
    }
    if (auto b = btnEnd()) {
        // End goes to the root, not the host; with no root the button does nothing.
        if (auto r = HostLink::root(*this)) HostLink::listen(*b, rt::MouseEvent::MOUSE_DOWN, r, "exitGame");
    }
    if (auto b = btnExit()) b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &LetterTilesSaveDialog::hideMe);
}

void LetterTilesSaveDialog::hideMe(rt::Event*) { setVisible(false); }

void LetterTilesSaveDialog::startAfresh() { host().call("Main", {}); }

}  // namespace lark
