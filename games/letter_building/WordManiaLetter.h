// Symbol `Letter_476`: a letter tile of game 10 (children `bc` with the colour frames 1 to 4 and "dead",
// `tf_letter`, `tf_count`). Its frame 1 hands it to the game (`initLetter`), which deals its letter, points
// and colour; it does not stop the clip.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordManiaLetter : public rt::MovieClip {
public:
    WordManiaLetter();
};

}  // namespace lark
