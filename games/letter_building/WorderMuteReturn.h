// Symbol `Symbol60_worder_1426`: a clip on game 68's board that plays once and, on its frame 47, rests and
// shows the root's mute button again (the game hides it while it sets up).
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class WorderMuteReturn : public rt::MovieClip {
public:
    static constexpr int kLastFrame = 47;
    WorderMuteReturn();
};

}  // namespace lark
