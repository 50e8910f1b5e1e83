// Game 12's message panel `info`: its frame tells the phase of the round (1 play, 2 adding the time bonus,
// 3 round over, 4 out of lives, 5 all rounds played, 6 the intro with its bar `scaler`). It rests where the
// game puts it.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol5copy3_563 : public rt::MovieClip {
public:
    Symbol5copy3_563();
    void frame1();
    std::string className() const override { return "Symbol5copy3_563"; }
};

}  // namespace lark
