// Background of a name field of the player editor: frame 1 not selected (with its hint `info`), 2 selected,
// 3 name not unique. It rests on the frame it is sent to.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol19ss_294 : public rt::MovieClip {
public:
    Symbol19ss_294();
    std::string className() const override { return "Symbol19ss_294"; }
};

}  // namespace lark
