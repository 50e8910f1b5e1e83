// A flash that sends its parent clip back to frame 1 when it reaches its frame 11. It does not stop: it plays
// on for as long as the parent's frame 1 still holds it.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class easdsadd_65_66_705 : public rt::MovieClip {
public:
    easdsadd_65_66_705();

    void frame11();

    std::string className() const override { return "easdsadd_65_66_705"; }
};

}  // namespace lark
