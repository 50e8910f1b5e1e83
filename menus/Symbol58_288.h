// Help page animation of two parts (frames 2 to 34 and 35 to 70), each ending back on frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol58_288 : public rt::MovieClip {
public:
    Symbol58_288();
    std::string className() const override { return "Symbol58_288"; }
};

}  // namespace lark
