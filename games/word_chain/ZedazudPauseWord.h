// Symbol `Symbol65kopie7_535`: a row of five letter tiles (`s1` to `s5`) spelling the pause word of game 11 in
// the root's language: "PAUSE" for English, "PAUZA" for any other.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class ZedazudPauseWord : public rt::MovieClip {
public:
    ZedazudPauseWord();

    rt::MovieClipPtr letterTile(int n) const { return child<rt::MovieClip>("s" + std::to_string(n)); }

    void setLang();
};

}  // namespace lark
