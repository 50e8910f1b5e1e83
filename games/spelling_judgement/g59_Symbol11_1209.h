// The saved-level notice inside game 58's level-complete panel (the panel's `mcSaved`). It rests on its
// empty frame 1; played from frame 2 it shows that the level was saved and rests on frame 61. Played from its
// label "failed" it says instead that the save could not be written, and rests on the last frame of that
// part: a save that failed is never shown as done.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class g59_Symbol11_1209 : public rt::MovieClip {
public:
    g59_Symbol11_1209();
    void frame1() { stop(); }
    void frame61() { stop(); }
    std::string className() const override { return "g59_Symbol11_1209"; }
};

}  // namespace lark
