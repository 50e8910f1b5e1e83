// What the mode banners of the tile-path games share: they rest on frame 1 and, played from their frame 2,
// write the mode of the root's game number into `info.tf` (a number without a mode leaves the text as laid
// out), keeping the number they read in `c`.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"

namespace lark {

class TilePathModeBanner : public rt::MovieClip {
public:
    static constexpr int kRest = 1;

    rt::MovieClipPtr info() const { return child<rt::MovieClip>("info"); }

    rt::Value c;  // the game number as read when the mode was last shown

    void showMode();
    void rest();

protected:
    TilePathModeBanner();
    // The text of a mode, or empty for a number that has none.
    virtual std::string modeFor(double game) const = 0;
};

}  // namespace lark
