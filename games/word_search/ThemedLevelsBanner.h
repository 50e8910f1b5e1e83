// Symbol `Symbol16_ftw_1541`: game 78's level banner. Its first frame writes "LEVEL " with the level counter of
// the game's block and the block's length ("LEVEL 1/40" at level 41 of block 3) into `tf`; it then plays its
// entrance and rests on frame 35. Placed on the game's level frame, it comes anew with every level.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class ThemedLevelsBanner : public rt::MovieClip {
public:
    ThemedLevelsBanner();

    static constexpr int kRestFrame = 35;
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }

    void frame1();
};

}  // namespace lark
