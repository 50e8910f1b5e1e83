/*
 * Wires the letter-tiles save dialog. The constructor exposes `hideMe` by name and hooks frame 2,
 * whose script routes the save button to the parent's `saveGame`, the end button to the root's
 * `exitGame` and the exit button to hiding this clip. startAfresh calls the host's `Main`.
 */
#include "shared/widgets/saveDialog2_529.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(saveDialog2_529);

saveDialog2_529::saveDialog2_529() : SaveGameDialog("saveDialog2_529", "score7") {
    // Exposed so that callers by name can hide the panel; the call returns undefined.
    method("hideMe", [this](const rt::Args&) {
        hideMe(nullptr);
        return rt::Value();
    });
    addFrameScript(2, [this] { frame2(); });
}

void saveDialog2_529::frame2() {
    if (auto b = child<rt::MovieClip>("btnSave")) {
        if (auto h = parent()) HostLink::listen(*b, rt::MouseEvent::MOUSE_DOWN, h, "saveGame");
        // Nothing to resume before the first accepted word: the host shows the button from then on.
        b->setVisible(host().get("score").get("value").toNumber() > 0);
    }
    if (auto b = child<rt::MovieClip>("btnEnd")) {
        if (auto r = HostLink::root(*this)) HostLink::listen(*b, rt::MouseEvent::MOUSE_DOWN, r, "exitGame");
    }
    if (auto b = child<rt::MovieClip>("btnExit"))
        b->addEventListener(rt::MouseEvent::MOUSE_UP, this, &saveDialog2_529::hideMe);
}

void saveDialog2_529::hideMe(rt::Event*) { setVisible(false); }

void saveDialog2_529::startAfresh() { host().call("Main", {}); }

}  // namespace lark
