// Symbol `easdsadd_856`: a tick that grows in once and stops on its frame 17, then sends the root's `star`
// to its frame 1 when the root has one (the application's root has none, so only the stop takes effect).
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class StarRewindingMark : public rt::MovieClip {
public:
    enum Frame { kShown = 17 };

    StarRewindingMark();

    // Stops, then sends the root's `star`, looked up by name, to its frame 1.
    void stopAndRewindStar();
};

}  // namespace lark
