// Game 12's round intro bar, the child `scaler` of the message panel's frame 6. It plays from its first frame
// each time the panel arrives on frame 6 and, at its last frame, starts the round through the root's `g12`.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol16copy2_566 : public rt::MovieClip {
public:
    Symbol16copy2_566();
    void frame45();
    std::string className() const override { return "Symbol16copy2_566"; }
};

}  // namespace lark
