// The "wrong" animation of game 58's right/wrong marker: after its 15 frames it sends the marker back to its
// empty frame 1, so the feedback clears itself.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class g59_Symbol7copy3_1204 : public rt::MovieClip {
public:
    g59_Symbol7copy3_1204();
    void frame15();
    std::string className() const override { return "g59_Symbol7copy3_1204"; }
};

}  // namespace lark
