// An animation that plays once, stops on its frame 17 and sends its parent clip back to frame 1.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class easdsaddcopy2_448 : public rt::MovieClip {
public:
    easdsaddcopy2_448();

    void frame17();

    std::string className() const override { return "easdsaddcopy2_448"; }
};

}  // namespace lark
