// An animation that plays once and stops on its frame 17, then sends the root's `star` to its frame 1 when
// the root has one (the application's root has none, so only the stop takes effect).
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class easdsadd_856 : public rt::MovieClip {
public:
    easdsadd_856();

    void frame17();

    std::string className() const override { return "easdsadd_856"; }
};

}  // namespace lark
