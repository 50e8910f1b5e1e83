// Symbol `Symbol58_288`: a help page animation of two parts (frames 2 to 34 and 35 to 70). It rests on
// frame 1, and each part, once played, ends back on frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class TwoPartHelpAnimation : public rt::MovieClip {
public:
    TwoPartHelpAnimation();

    enum Frame { kResting = 1, kFirstPartEnd = 34, kSecondPartStart = 35, kSecondPartEnd = 70 };
};

}  // namespace lark
