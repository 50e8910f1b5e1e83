// Symbol `easdadsad_98`: an alert badge (an exclamation mark on an amber disc). It rests unseen on frame 1;
// once played it reaches frame 3, which sends it back to frame 2, where it stays shown.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class AlertNotice : public rt::MovieClip {
public:
    enum Frame { kHidden = 1, kShown = 2, kHoldShown = 3 };

    AlertNotice();
};

}  // namespace lark
