// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A panel of the games' screens with its button `btnSub`, resting on frame 1.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class adasd_346 : public StopOnFrameClip {
public:
    adasd_346() : StopOnFrameClip("adasd_346", 1) {}

    rt::MovieClipPtr btnSub() const { return child<rt::MovieClip>("btnSub"); }

    std::string className() const override { return "adasd_346"; }
};

}  // namespace lark
