// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A looping animation of the games' screens. Its frame 35 carries a script that does nothing, so the clip
// plays on and loops as an unscripted clip would.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class KopieSymbol6copy33_2084 : public rt::MovieClip {
public:
    KopieSymbol6copy33_2084();

    void frame35();

    std::string className() const override { return "KopieSymbol6copy33_2084"; }
};

}  // namespace lark
