// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A short animation of the games' screens: it plays once from frame 1 and holds its frame 20.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieDoplnění10_65_66_1365 : public StopOnFrameClip {
public:
    KopieDoplnění10_65_66_1365() : StopOnFrameClip("KopieDoplnění10_65_66_1365", 20) {}

    std::string className() const override { return "KopieDoplnění10_65_66_1365"; }
};

}  // namespace lark
