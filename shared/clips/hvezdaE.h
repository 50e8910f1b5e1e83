// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A star with its hit area `trefa`; nothing creates it.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class hvezdaE : public rt::MovieClip {
public:
    hvezdaE();

    rt::MovieClipPtr trefa() const { return child<rt::MovieClip>("trefa"); }

    void frame1();

    std::string className() const override { return "hvezdaE"; }
};

}  // namespace lark
