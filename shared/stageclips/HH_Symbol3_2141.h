// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A panel of the games' screens with its face `bc` and the button `btnGet`, resting on frame 1.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class HH_Symbol3_2141 : public StopOnFrameClip {
public:
    HH_Symbol3_2141() : StopOnFrameClip("HH_Symbol3_2141", 1) {}

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr btnGet() const { return child<rt::MovieClip>("btnGet"); }

    std::string className() const override { return "HH_Symbol3_2141"; }
};

}  // namespace lark
