// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The bonus bubble of the bubble board.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class a7 : public rt::MovieClip {
public:
    a7();

    rt::MovieClipPtr terc() const { return child<rt::MovieClip>("terc"); }

    std::string className() const override { return "a7"; }
};

}  // namespace lark
