#include "shared/widgets/SaveGameDialog.h"

#include "shared/widgets/HostLink.h"

namespace lark {

SaveGameDialog::SaveGameDialog(const std::string& symbol, std::string scoreKey)
    : rt::MovieClip(symbol), scoreKey_(std::move(scoreKey)) {
    method("loadGame", [this](const rt::Args&) {
        loadGame(nullptr);
        return rt::Value();
    });
    method("newGame", [this](const rt::Args&) {
        newGame(nullptr);
        return rt::Value();
    });
    addFrameScript(1, [this] { frame1(); });
}

void SaveGameDialog::frame1() {
    if (auto b = child<rt::MovieClip>("btn1"))
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SaveGameDialog::loadGame);
    if (auto b = child<rt::MovieClip>("btn2"))
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SaveGameDialog::newGame);
    afterFrame1();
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
    discardSave();
    host().set("playSave", rt::Value(0));
    startAfresh();
}

}  // namespace lark
