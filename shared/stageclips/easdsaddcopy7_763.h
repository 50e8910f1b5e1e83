// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A short animation of the games' screens: it plays once from frame 1 and holds its frame 32.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class easdsaddcopy7_763 : public StopOnFrameClip {
public:
    easdsaddcopy7_763() : StopOnFrameClip("easdsaddcopy7_763", 32) {}

    std::string className() const override { return "easdsaddcopy7_763"; }
};

}  // namespace lark
