// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The container of the swap-and-match board.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class holder_mc : public rt::MovieClip {
public:
    holder_mc();

    std::string className() const override { return "holder_mc"; }
};

}  // namespace lark
