// Symbol `g45_Symbol16_952`: game 44's flash of a submitted word's value (`mcAdd`). Its child `mc` holds the
// value (`tf_add`); the clip rests on frame 1 with the value hidden and shows it while it plays from frame 2.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordCageAddFlash : public rt::MovieClip {
public:
    WordCageAddFlash();
    rt::MovieClipPtr mc() const { return child<rt::MovieClip>("mc"); }
};

}  // namespace lark
