// Symbol `Symbol40_tch_1466`: the banner of the champion level screen (its `lvlInfo`). Nothing moves it
// during games 70 to 75, so it rests on frame 1. Played from frame 2 it would show a mode text by the root's
// game number (1 "20 WORDS!" up to 6 "FAIR PLAY!", numbers the champion games never have) and come back to
// rest on frame 38; frame 67 rests too, and frame 68 hands its button to the root's `initBtn`, which the root
// does not have: that call does nothing.
#pragma once

#include <string>

#include "games/tile_path/TilePathModeBanner.h"

namespace lark {

class ChampionBanner : public TilePathModeBanner {
public:
    enum Frame { kMode = 2, kModeShown = 38, kSpareShown = 67, kButton = 68 };

    ChampionBanner();

    rt::MovieClipPtr btnScoreNoMoves() const { return child<rt::MovieClip>("btnScoreNoMoves"); }

    void offerButton();

    // The mode text of a number 1 to 6; empty for any other.
    static std::string modeText(double mode);

protected:
    std::string modeFor(double mode) const override { return modeText(mode); }
};

}  // namespace lark
