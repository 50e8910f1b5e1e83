// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A jungle star; nothing creates it.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class starJungle : public rt::MovieClip {
public:
    starJungle();

    std::string className() const override { return "starJungle"; }
};

}  // namespace lark
