// Symbol `easdsaddcopy2_448`: a tick that grows in once, stops on its frame 17 and sends its parent clip
// back to frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class ParentRewindingMark : public rt::MovieClip {
public:
    enum Frame { kShown = 17 };

    ParentRewindingMark();

    // Stops, then sends the parent clip to its frame 1 (only the stop without a parent clip).
    void stopAndRewindParent();
};

}  // namespace lark
