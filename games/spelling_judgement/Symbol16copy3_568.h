// A clip of game 12 that rests on its first frame until the game moves it: the word button (b1 to b4): a card
// holding the word `tf_word`, the tick box `check` and the result marker `bonus`.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol16copy3_568 : public rt::MovieClip {
public:
    Symbol16copy3_568();
    void frame1();
    std::string className() const override { return "Symbol16copy3_568"; }
};

}  // namespace lark
