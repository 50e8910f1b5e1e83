// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// Symbol `combomc`: the praise and level banner of the swap-and-match game. Three one-shot parts, each ending
// back on the resting frame 1: a praise from frame 2, a wrong swap from frame 28 and the level banner from
// "level".
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"

namespace lark {

class PraiseBanner : public rt::MovieClip {
public:
    enum Frame { kRest = 1, kPraise = 2, kPraiseEnd = 25, kWrongSwap = 28, kWrongSwapEnd = 47, kLevelEnd = 84 };

    PraiseBanner();

    rt::TextFieldPtr tf_note() const { return child<rt::TextField>("tf_note"); }

    // The praises a pass draws from, built anew and shuffled on every pass (read by name as `words`).
    rt::Value words;
    // A coin toss for the array sort: -1 or 1, whatever it is given.
    static double randomSort(const rt::Value& a, const rt::Value& b);

    // Draws the praise to show: the list built anew and shuffled, its first entry shown.
    void showRandomPraise();
};

}  // namespace lark
