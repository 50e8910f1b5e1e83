/*
 * Mode banner base. The constructor exposes `c` and stops the clip on its rest frame, showMode
 * fills the banner text from the root's game number, and rest sends the clip back to that frame.
 */
#include "games/tile_path/TilePathModeBanner.h"

#include "runtime/display/TextField.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

TilePathModeBanner::TilePathModeBanner() {
    expose("c", c);
    addFrameScript(kRest, [this] { stop(); });
}

void TilePathModeBanner::showMode() {
    auto r = MainTimeline::of(*this);
    c = r ? rt::Value(r->gameMode) : rt::Value();
    const std::string t = modeFor(c.toNumber());
    if (t.empty()) return;
    if (auto box = info()) setTextIf(box->child<rt::TextField>("tf"), t);
}

void TilePathModeBanner::rest() { gotoAndStop(rt::Value(kRest)); }

}  // namespace lark
