// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A short animation of the games' screens: it plays once from frame 1 and holds its frame 20.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieDoplnění8_65_66_1366 : public StopOnFrameClip {
public:
    KopieDoplnění8_65_66_1366() : StopOnFrameClip("KopieDoplnění8_65_66_1366", 20) {}

    std::string className() const override { return "KopieDoplnění8_65_66_1366"; }
};

}  // namespace lark
