// A pulsing animation that plays frames 1 to 20 once, then loops frames 2 to 20.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class scalercopy_320 : public rt::MovieClip {
public:
    scalercopy_320();

    std::string className() const override { return "scalercopy_320"; }
};

}  // namespace lark
