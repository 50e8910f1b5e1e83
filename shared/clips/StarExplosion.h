// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A star burst: it rests unseen on frame 1 and bursts when played from frame 2.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class StarExplosion : public rt::MovieClip {
public:
    StarExplosion();

    void frame1();

    std::string className() const override { return "StarExplosion"; }
};

}  // namespace lark
