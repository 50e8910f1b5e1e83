// Game 13: the word card `mcWord` with its field `tf_word`. It rests on frame 1 until the game moves it.
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class Symbol16copy_579 : public StopOnFrameClip {
public:
    Symbol16copy_579() : StopOnFrameClip("Symbol16copy_579", 1) {}

    std::string className() const override { return "Symbol16copy_579"; }
};

}  // namespace lark
