// A loading spinner: plays frames 1 to 25 once, then loops frames 2 to 25.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class preloaderr_82 : public rt::MovieClip {
public:
    preloaderr_82();

    std::string className() const override { return "preloaderr_82"; }
};

}  // namespace lark
