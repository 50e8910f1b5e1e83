// Symbol `g59_Symbol5_1213`: game 58's level banner: shows "LEVEL " and the game's level as it enters, plays
// once and rests on its last frame (69).
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingFastLevelBanner : public rt::MovieClip {
public:
    SpellingFastLevelBanner();
    rt::TextFieldPtr tf_level() const { return child<rt::TextField>("tf_level"); }

    void showLevel();  // frame 1
};

}  // namespace lark
