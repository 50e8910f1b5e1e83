// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A flying piece of the diamond mine's burst: frames 1 to 3 match the block kinds, frame 7 is the diamond's
// sparkle.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class BlockExplode_DM : public rt::MovieClip {
public:
    BlockExplode_DM();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr diamond() const { return child<rt::MovieClip>("diamond"); }

    std::string className() const override { return "BlockExplode_DM"; }
};

}  // namespace lark
