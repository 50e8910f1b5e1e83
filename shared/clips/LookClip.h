// A look chosen by frame inside the linkage clips: a tile's colour face, a selection ring, a bonus badge. It
// rests on frame 1 until its owner sends it elsewhere, and an effect played from frame 2 runs once and rests
// on its last frame: a clip of several frames without a script would loop through its looks for ever.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class LookClip : public rt::MovieClip {
public:
    // Binds to the document symbol being created (symbols name this class in their "class").
    LookClip();
};

}  // namespace lark
