// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A piece of the swap-and-match boards: the gift.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class t4 : public rt::MovieClip {
public:
    t4();

    rt::MovieClipPtr terc() const { return child<rt::MovieClip>("terc"); }

    std::string className() const override { return "t4"; }
};

}  // namespace lark
