// Help page mark that rests on frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Mark_237 : public rt::MovieClip {
public:
    Mark_237();
    std::string className() const override { return "Mark_237"; }
};

}  // namespace lark
