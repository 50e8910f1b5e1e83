// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The climbing rabbit: `hero` holds its poses (frame 1 standing, "bigjump" while it climbs).
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Char : public rt::MovieClip {
public:
    Char();

    rt::MovieClipPtr hero() const { return child<rt::MovieClip>("hero"); }

    std::string className() const override { return "Char"; }
};

}  // namespace lark
