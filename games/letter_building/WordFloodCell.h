// Symbol `Symbol2copy10_458`: a place of game 9's field. Its frame 1 stops it and registers it with the game
// (`initBc`); a cell standing at x 0 is not counted.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordFloodCell : public rt::MovieClip {
public:
    WordFloodCell();
};

}  // namespace lark
