// Symbol `KopieSymbol62_2`: the title animation the root shows on frame 2 after start-up; at its last frame
// it sends the root to the menu (again on every later pass through that frame).
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class SplashAnimation : public rt::MovieClip {
public:
    SplashAnimation();

    enum Frame { kLast = 97 };

    void enterMenu();
};

}  // namespace lark
