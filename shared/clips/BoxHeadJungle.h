// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A jungle crate; nothing creates it.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class BoxHeadJungle : public rt::MovieClip {
public:
    BoxHeadJungle();

    void frame1();

    std::string className() const override { return "BoxHeadJungle"; }
};

}  // namespace lark
