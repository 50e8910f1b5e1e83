// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A piece of the swap-and-match boards: a tree.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class t5 : public rt::MovieClip {
public:
    t5();

    rt::MovieClipPtr terc() const { return child<rt::MovieClip>("terc"); }

    std::string className() const override { return "t5"; }
};

}  // namespace lark
