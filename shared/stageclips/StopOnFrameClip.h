// A document clip whose only script stops it on one frame: a marker resting on frame 1, or an animation that
// plays once from frame 1 and holds its last scripted frame. Such symbols are RestingClip symbols in the
// document now; this base stays only while classes of the spelling judgement games still derive from it.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class StopOnFrameClip : public rt::MovieClip {
public:
    StopOnFrameClip(const std::string& symbol, int frame);

    int stopFrame() const { return stopFrame_; }
    void frameStop() { stop(); }

private:
    int stopFrame_;
};

}  // namespace lark
