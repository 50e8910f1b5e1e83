// A clip of game 12 that rests on its first frame until the game moves it: the result marker `bonus` of a word
// button: frame 1 judged right, frame 2 judged wrong, frame 3 the correct spelling revealed.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol3copy3_556 : public rt::MovieClip {
public:
    Symbol3copy3_556();
    void frame1();
    std::string className() const override { return "Symbol3copy3_556"; }
};

}  // namespace lark
