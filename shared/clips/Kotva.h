// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The anchor mark of the climbing game.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Kotva : public rt::MovieClip {
public:
    Kotva();

    std::string className() const override { return "Kotva"; }
};

}  // namespace lark
