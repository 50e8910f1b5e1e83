// Symbols `Symbol6_150_1545`, `Symbol26_150_1550`, `Symbol4_150_1549`, `Symbol11_150_1552`,
// `Symbol2_150_1559` (on game 81's level screen) and `KopieSymbol14_150_1573` (in its puzzle): the background
// and decoration clips of game 81. Frame n shows background style n (1 light, 2 dark); each rests on the
// style stored by the level screen when it is placed.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class LevelSeriesBackground : public rt::MovieClip {
public:
    LevelSeriesBackground();

    void frame1();
};

}  // namespace lark
