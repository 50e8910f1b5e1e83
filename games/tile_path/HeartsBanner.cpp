#include "games/tile_path/HeartsBanner.h"

#include "games/tile_path/HeartsGame.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(HeartsBanner, "HeartsInfocopy_761");

HeartsBanner::HeartsBanner() {
    expose("c", c);
    addFrameScript(kRest, [this] { stop(); });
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

void HeartsBanner::showMode() {
    auto r = MainTimeline::of(*this);
    c = r ? rt::Value(r->gameMode) : rt::Value();
    const std::string t = modeText(c.toNumber());
    if (t.empty()) return;  // another number leaves the text as laid out
    if (auto box = info()) setTextIf(box->child<rt::TextField>("tf"), t);
}

void HeartsBanner::rest() { gotoAndStop(rt::Value(kRest)); }

void HeartsBanner::wireEnd() {
    if (auto end = btnEnd()) end->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &HeartsBanner::exit);
}

void HeartsBanner::exit(rt::Event* e) {
    auto r = MainTimeline::of(*this);
    if (auto game = r ? r->child<HeartsGame>("game") : nullptr) game->exitGame(e);
}

}  // namespace lark
