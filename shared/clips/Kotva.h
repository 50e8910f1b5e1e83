// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The anchor mark of the climbing game.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Kotva : public rt::MovieClip {
public:
    Kotva();
};

}  // namespace lark
