// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A short animation of the games' screens: it plays once from frame 1 and holds its frame 17.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class easdsadd_99 : public StopOnFrameClip {
public:
    easdsadd_99() : StopOnFrameClip("easdsadd_99", 17) {}

    std::string className() const override { return "easdsadd_99"; }
};

}  // namespace lark
