// Help page picture that rests on frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol59copy6_224 : public rt::MovieClip {
public:
    Symbol59copy6_224();
    std::string className() const override { return "Symbol59copy6_224"; }
};

}  // namespace lark
