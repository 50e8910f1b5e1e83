/*
 * Frame 1 wires the screen: it sets up the fields and stops, makes prepinac() a button that calls
 * prepni, flips the bc() frame once, wires the exit button to WordChainHost::exitGame and hides
 * tf_time in relax mode.
 */
#include "games/word_chain/WordConnectHost.h"

#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(WordConnectHost, "game4_352");

WordConnectHost::WordConnectHost() : WordChainHost("game4_352") {
    addFrameScript(1, [this] { frame1(); });
}

void WordConnectHost::frame1() {
    setUpFields();
    stop();
    if (auto p = prepinac()) {
        p->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordConnectHost::prepni);
        p->buttonMode = true;
    }
    // Called once here, so a screen whose bc() stands on frame 1 opens on frame 2, and any other
    // screen opens on frame 1.
    prepni();
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordChainHost*>(this), &WordChainHost::exitGame);
        b->buttonMode = true;
    }
    auto* root = MainTimeline::of(*this);
    if (root && root->getRelax()) showIf(tf_time(), false);
}

void WordConnectHost::prepni(rt::Event*) {
    auto b = bc();
    // A missing bc() counts as not being on frame 1, so it gives setBc(1).
    setBc(b && b->currentFrame() == 1 ? 2 : 1);
}

void WordConnectHost::setBc(int frame) {
    if (auto b = bc()) b->gotoAndStop(rt::Value(frame));
    if (auto p = prepinac()) p->gotoAndStop(rt::Value(frame));
}

}  // namespace lark
