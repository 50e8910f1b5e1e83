/*
 * Wires the press on the first frame to ScoreShare, naming the parent's `tf_score` field and a
 * fixed text.
 */
#include "online/ResultShareButton.h"

#include "online/ScoreShare.h"

namespace lark {

RT_SYMBOL_AS(ResultShareButton, "Symbol212_2090");

ResultShareButton::ResultShareButton() {
    addFrameScript(1, [this] { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ResultShareButton::share); });
}

void ResultShareButton::share(rt::Event*) { ScoreShare::shareFrom(*this, "tf_score", "LARKSPOON PRO"); }

}  // namespace lark
