// The tick of a name field of the player editor: frame 1 empty, frame 2 ticked.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol21ss_295 : public rt::MovieClip {
public:
    Symbol21ss_295();
    std::string className() const override { return "Symbol21ss_295"; }
};

}  // namespace lark
