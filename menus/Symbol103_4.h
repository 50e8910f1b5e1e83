// An animation around the child button `btnChall` that rests on frame 1 until something plays it, then loops frames 2 to 20.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol103_4 : public rt::MovieClip {
public:
    Symbol103_4();

    std::string className() const override { return "Symbol103_4"; }
};

}  // namespace lark
