// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A burst that holds its frame 9; nothing creates it.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class mcExplosion : public rt::MovieClip {
public:
    mcExplosion();

    void frame9();

    std::string className() const override { return "mcExplosion"; }
};

}  // namespace lark
