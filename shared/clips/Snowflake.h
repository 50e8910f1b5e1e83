// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A snowflake of the swap-and-match game's burst.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Snowflake : public rt::MovieClip {
public:
    Snowflake();
};

}  // namespace lark
