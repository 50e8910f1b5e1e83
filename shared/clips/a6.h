// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A bubble of the bubble board, with its sign `tvar`.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class a6 : public rt::MovieClip {
public:
    a6();

    rt::MovieClipPtr terc() const { return child<rt::MovieClip>("terc"); }
    rt::MovieClipPtr tvar() const { return child<rt::MovieClip>("tvar"); }

    std::string className() const override { return "a6"; }
};

}  // namespace lark
