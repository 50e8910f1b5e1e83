// Symbol `Symbol27copy_496`: game 10's level banner `mcLevel`, played from frame 2 at every level start. Frame
// 2 writes the level's texts by the game's own mode: 1 "LEVEL n" and the level's seconds, 2 "TIME ATTACK",
// 3 "FAST GAME"; its animation then runs back to rest on frame 1.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordManiaLevelBanner : public rt::MovieClip {
public:
    WordManiaLevelBanner();

    rt::TextFieldPtr tf_level() const { return child<rt::TextField>("tf_level"); }
    rt::TextFieldPtr tf_limit() const { return child<rt::TextField>("tf_limit"); }

    void writeTexts();
};

}  // namespace lark
