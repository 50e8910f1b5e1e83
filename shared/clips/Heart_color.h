// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The colour-blind heart: each colour frame also carries its own white sign.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Heart_color : public rt::MovieClip {
public:
    Heart_color();

    rt::MovieClipPtr mark() const { return child<rt::MovieClip>("mark"); }
};

}  // namespace lark
