// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The strike mark over a found word of the word-fill list; the game stretches it to the word's width.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Skrt : public rt::MovieClip {
public:
    Skrt();
};

}  // namespace lark
