#include "games/tile_path/ChampionBanner.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(ChampionBanner, "Symbol40_tch_1466");

ChampionBanner::ChampionBanner() {
    addFrameScript(kMode, [this] { showMode(); });
    addFrameScript(kModeShown, [this] { rest(); });
    addFrameScript(kSpareShown, [this] { rest(); });
    addFrameScript(kButton, [this] { offerButton(); });
}

std::string ChampionBanner::modeText(double mode) {
    static const char* const texts[] = {"20 WORDS!",  "CLASSIC!",    "CHALLENGE!",
                                        "10 WORDS!", "60 LETTERS!", "FAIR PLAY!"};
    for (int k = 1; k <= 6; ++k)
        if (mode == k) return texts[k - 1];
    return "";
}

// The root has no `initBtn`: the call by name leaves a trace line and does nothing else.
void ChampionBanner::offerButton() {
    auto button = btnScoreNoMoves();
    HostLink::call(*this, "initBtn", {button ? rt::Value(button) : rt::Value()});
}

}  // namespace lark
