// A pulsing animation that rests on frame 1 until something plays it, then loops frames 2 to 20.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class scaler_312 : public rt::MovieClip {
public:
    scaler_312();

    std::string className() const override { return "scaler_312"; }
};

}  // namespace lark
