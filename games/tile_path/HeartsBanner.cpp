/*
 * Binds the hearts mode banner's frame scripts: frame 2 shows the mode text, frames 22 and 51 come
 * to rest, and frame 52 wires the end button, whose press ends the root's `game` with its score.
 */
#include "games/tile_path/HeartsBanner.h"

#include "games/tile_path/HeartsGame.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(HeartsBanner, "HeartsInfocopy_761");

HeartsBanner::HeartsBanner() {
    addFrameScript(kMode, [this] { showMode(); });
    addFrameScript(kModeShown, [this] { rest(); });
    addFrameScript(kSpareShown, [this] { rest(); });
    addFrameScript(kGameOver, [this] { wireEnd(); });
}

std::string HeartsBanner::modeText(double game) {
    if (game == HeartsGame::kMovesGame) return "25 MOVES!";
    if (game == HeartsGame::kClockGame) return "60 SECONDS!";
    if (game == HeartsGame::kChallengeGame) return "CHALLENGE!";
    return "";
}

void HeartsBanner::wireEnd() {
    if (auto end = btnEnd()) end->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &HeartsBanner::exit);
}

void HeartsBanner::exit(rt::Event* e) {
    auto r = MainTimeline::of(*this);
    // Does nothing when no main timeline is found, or when its `game` child is missing or is not a
    // `HeartsGame`.
    if (auto game = r ? r->child<HeartsGame>("game") : nullptr) game->exitGame(e);
}

}  // namespace lark
