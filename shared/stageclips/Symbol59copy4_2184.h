// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A colour swatch of the games' screens, its colour in `barva`, resting on frame 1.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Symbol59copy4_2184 : public StopOnFrameClip {
public:
    Symbol59copy4_2184() : StopOnFrameClip("Symbol59copy4_2184", 1) {}

    rt::MovieClipPtr barva() const { return child<rt::MovieClip>("barva"); }

    std::string className() const override { return "Symbol59copy4_2184"; }
};

}  // namespace lark
