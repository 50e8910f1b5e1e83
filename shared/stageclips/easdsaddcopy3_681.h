// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A short animation of the games' screens: it plays once from frame 1 and holds its frame 11.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class easdsaddcopy3_681 : public StopOnFrameClip {
public:
    easdsaddcopy3_681() : StopOnFrameClip("easdsaddcopy3_681", 11) {}

    std::string className() const override { return "easdsaddcopy3_681"; }
};

}  // namespace lark
