// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A jungle block; nothing creates it.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class BlockJungle : public rt::MovieClip {
public:
    BlockJungle();

    std::string className() const override { return "BlockJungle"; }
};

}  // namespace lark
