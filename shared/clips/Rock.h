// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A rock of the climbing game; the game steps it through its looks with nextFrame.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Rock : public rt::MovieClip {
public:
    Rock();

    void frame1();

    std::string className() const override { return "Rock"; }
};

}  // namespace lark
