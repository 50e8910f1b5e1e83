// A loading spinner: plays frames 1 to 25 once, then loops frames 2 to 25.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class preloaderr_77 : public rt::MovieClip {
public:
    preloaderr_77();

    std::string className() const override { return "preloaderr_77"; }
};

}  // namespace lark
