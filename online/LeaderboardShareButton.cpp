/*
 * Wires the press on the first frame to ScoreShare, naming the parent's `score` field and a fixed
 * text.
 */
#include "online/LeaderboardShareButton.h"

#include "online/ScoreShare.h"

namespace lark {

RT_SYMBOL_AS(LeaderboardShareButton, "sharebuttonnew_2323");

LeaderboardShareButton::LeaderboardShareButton() {
    addFrameScript(1, [this] { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LeaderboardShareButton::share); });
}

void LeaderboardShareButton::share(rt::Event*) { ScoreShare::shareFrom(*this, "score", "Larkspoon PRO"); }

}  // namespace lark
