// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// Symbol `Char`: the climbing rabbit: `hero` holds its poses (frame 1 standing, "bigjump" while it climbs).
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Climber : public rt::MovieClip {
public:
    Climber();

    rt::MovieClipPtr hero() const { return child<rt::MovieClip>("hero"); }
};

}  // namespace lark
