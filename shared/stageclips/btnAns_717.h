// An answer flash: it rests on frame 1; played from frame 2 it runs to frame 11, played from frame 12 to frame
// 20, and each run ends back on frame 1.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class btnAns_717 : public rt::MovieClip {
public:
    btnAns_717();

    void frame1();
    void frame11();
    void frame20();

    std::string className() const override { return "btnAns_717"; }
};

}  // namespace lark
