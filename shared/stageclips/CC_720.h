// The caption of the synonym and antonym games: frame 2 for the antonym variants (games 28 to 30), frame 1
// for every other game.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class CC_720 : public rt::MovieClip {
public:
    CC_720();

    void frame1();

    std::string className() const override { return "CC_720"; }
};

}  // namespace lark
