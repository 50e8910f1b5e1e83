// A clip whose only script stops it: every symbol that needs no more than that is a `RestingClip` in the
// document ("class": "RestingClip") and has no class of its own. With "rests": [frames] it stops on exactly
// those frames (a marker resting on frame 1, an animation that plays once and holds its last frame). Without
// them it rests at its natural stops: frame 1, the end of each labelled part (the frame before the next
// label) and its last frame, so notices played from a label run their part once, and two-state switches stay
// on the frame they are sent to.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class RestingClip : public rt::MovieClip {
public:
    RestingClip();
};

}  // namespace lark
