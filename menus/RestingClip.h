// A clip of the menu and help screens that rests instead of looping: it stops on frame 1, at the end of
// each labelled part (the frame before the next label) and on its last frame. Notices played from a label
// ("on", "off", "complete", "failed") or from frame 2 run their part once and stay on its last frame, and
// two-state switches stay on the frame they are sent to.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class RestingClip : public rt::MovieClip {
public:
    RestingClip();
    std::string className() const override { return "RestingClip"; }
};

}  // namespace lark
