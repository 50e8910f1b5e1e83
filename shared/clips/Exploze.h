// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The explosion of the climbing game.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Exploze : public rt::MovieClip {
public:
    Exploze();
};

}  // namespace lark
