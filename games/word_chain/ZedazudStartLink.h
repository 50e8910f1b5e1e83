// Symbol `Symbol71_548`: a small clip of game 11's screen that rests on frame 1; its frame 2 asks the root to
// start a game with no pressed button, which the root answers with nothing (no game is named), and stops.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class ZedazudStartLink : public rt::MovieClip {
public:
    enum LinkFrame { kRest = 1, kStart = 2 };

    ZedazudStartLink();

    void startFromRoot();
};

}  // namespace lark
