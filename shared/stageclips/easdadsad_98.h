// A notice that rests unseen on frame 1; once played it reaches frame 3, which holds it on frame 2.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class easdadsad_98 : public rt::MovieClip {
public:
    easdadsad_98();

    void frame1();
    void frame3();

    std::string className() const override { return "easdadsad_98"; }
};

}  // namespace lark
