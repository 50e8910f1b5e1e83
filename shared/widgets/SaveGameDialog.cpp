/*
 * Wires both answers on frame 1 and carries them out through the host (the parent) and the root's
 * savedGames store; subclasses supply the fresh start and may end frame 1's wiring.
 */
#include "shared/widgets/SaveGameDialog.h"

#include "shared/widgets/HostLink.h"

namespace lark {

SaveGameDialog::SaveGameDialog(std::string scoreKey) : scoreKey_(std::move(scoreKey)) {
    addFrameScript(1, [this] { wireAnswers(); });
}

void SaveGameDialog::wireAnswers() {
    if (auto b = btn1()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SaveGameDialog::loadGame);
    if (auto b = btn2()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SaveGameDialog::newGame);
    afterWiringAnswers();
}

rt::Value SaveGameDialog::host() const { return HostLink::host(*this); }

void SaveGameDialog::discardSave() {
    rt::Value store = HostLink::rootField(*this, "savedGames");
    store.get("data").set(scoreKey_, rt::Value(0));
    store.call("flush", {});
}

void SaveGameDialog::loadGame(rt::Event*) {
    setVisible(false);
    rt::Value h = host();
    h.set("playSave", rt::Value(1));
    h.call("initGame", {});
}

void SaveGameDialog::newGame(rt::Event*) {
    setVisible(false);
    // The save is discarded and flushed before playSave is cleared and the subclass starts, so the
    // fresh start already finds the score key at 0.
    discardSave();
    host().set("playSave", rt::Value(0));
    startAfresh();
}

}  // namespace lark
