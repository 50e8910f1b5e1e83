// Game 13's answer indicator `mcTick`: rests on frame 1. Played from "wrong" (frame 2) it runs to frame 7,
// which puts it back to rest; played from "right" (after frame 7) it runs to its last frame and loops back to
// frame 1, where it stops again.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol8copy4_584 : public rt::MovieClip {
public:
    Symbol8copy4_584();

    void frame1();
    void frame7();

    std::string className() const override { return "Symbol8copy4_584"; }
};

}  // namespace lark
