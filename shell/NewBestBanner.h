// The "new best" badge of the result screen (the root's `mcBest`): it rests unseen on frame 1 until the
// booking of a beaten best plays it from frame 2, and stays on its last frame.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class NewBestBanner : public rt::MovieClip {
public:
    NewBestBanner();
    void frame1();
    void frameLast();
};

}  // namespace lark
