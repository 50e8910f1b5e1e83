// Symbol `Symbol2copy23_656`: the intro of games 18 and 19, placed on the game's frame without a name. Its
// run (frames 1 to 37) plays once; frame 37 stops it and starts the game, the one call that does.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class FourWordsIntro : public rt::MovieClip {
public:
    enum Frame { kStartsGame = 37 };

    FourWordsIntro();

    void startGame();  // frame 37
};

}  // namespace lark
