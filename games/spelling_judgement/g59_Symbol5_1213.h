// Game 58's level banner: shows "LEVEL " and the game's level as it enters, plays once and rests on frame 69.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class g59_Symbol5_1213 : public rt::MovieClip {
public:
    g59_Symbol5_1213();
    void frame1();
    void frame69() { stop(); }
    std::string className() const override { return "g59_Symbol5_1213"; }
};

}  // namespace lark
