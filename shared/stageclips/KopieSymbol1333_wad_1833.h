// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A panel of the games' screens with its button `mcSubmit`, resting on frame 1.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopieSymbol1333_wad_1833 : public StopOnFrameClip {
public:
    KopieSymbol1333_wad_1833() : StopOnFrameClip("KopieSymbol1333_wad_1833", 1) {}

    rt::MovieClipPtr mcSubmit() const { return child<rt::MovieClip>("mcSubmit"); }

    std::string className() const override { return "KopieSymbol1333_wad_1833"; }
};

}  // namespace lark
