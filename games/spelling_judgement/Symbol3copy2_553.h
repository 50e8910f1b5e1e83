// A clip of game 12 that rests on its first frame until the game moves it: the tick box `check` of a word button:
// frame 1 not ticked, frame 2 ticked.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol3copy2_553 : public rt::MovieClip {
public:
    Symbol3copy2_553();
    void frame1();
    std::string className() const override { return "Symbol3copy2_553"; }
};

}  // namespace lark
