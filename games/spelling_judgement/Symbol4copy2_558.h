// A clip of game 12 that rests on its first frame until the game moves it: a heart of `mcLives`: frame 1 a life,
// frame 2 the look of the last life (heart `l0` only).
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol4copy2_558 : public rt::MovieClip {
public:
    Symbol4copy2_558();
    void frame1();
    std::string className() const override { return "Symbol4copy2_558"; }
};

}  // namespace lark
