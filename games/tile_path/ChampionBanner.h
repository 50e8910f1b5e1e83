// Symbol `Symbol40_tch_1466`: the banner of the champion level screen (its `lvlInfo`). Nothing moves it
// during games 70 to 75, so it rests on frame 1. Played from frame 2 it would show a mode text by the root's
// game number (1 "20 WORDS!" up to 6 "FAIR PLAY!", numbers the champion games never have) and come back to
// rest on frame 38; frame 67 rests too, and frame 68 hands its button to the root's `initBtn`, which the root
// does not have: that call does nothing.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"

namespace lark {

class ChampionBanner : public rt::MovieClip {
public:
    enum Frame { kRest = 1, kMode = 2, kModeShown = 38, kSpareShown = 67, kButton = 68 };

    ChampionBanner();

    rt::MovieClipPtr info() const { return child<rt::MovieClip>("info"); }
    rt::MovieClipPtr btnScoreNoMoves() const { return child<rt::MovieClip>("btnScoreNoMoves"); }

    rt::Value c;  // the game number as read on frame 2

    void showMode();
    void rest();
    void offerButton();

    // The mode text of a number 1 to 6; empty for any other.
    static std::string modeText(double mode);
};

}  // namespace lark
