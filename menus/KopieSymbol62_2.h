// The title animation the root shows on frame 2 after start-up; at its frame 97 it sends the root to the
// menu.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class KopieSymbol62_2 : public rt::MovieClip {
public:
    KopieSymbol62_2();
    void frame97();
    std::string className() const override { return "KopieSymbol62_2"; }
};

}  // namespace lark
