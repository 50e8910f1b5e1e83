// Symbol `easdsadd_65_66_705`: a tick that grows and fades, and sends its parent clip back to frame 1 when it
// reaches its frame 11. It does not stop: it plays on for as long as the parent's frame 1 still holds it.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class ParentRewindingFlash : public rt::MovieClip {
public:
    enum Frame { kRewindParent = 11 };

    ParentRewindingFlash();

    // Sends the parent clip to its frame 1 (nothing without a parent clip).
    void rewindParent();
};

}  // namespace lark
