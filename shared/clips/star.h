// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A star; nothing creates it.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class star : public rt::MovieClip {
public:
    star();

    std::string className() const override { return "star"; }
};

}  // namespace lark
