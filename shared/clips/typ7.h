// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A pipe tile of the connections game: a straight pipe of its own colour.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class typ7 : public rt::MovieClip {
public:
    typ7();

    rt::MovieClipPtr d1() const { return child<rt::MovieClip>("d1"); }
    rt::MovieClipPtr d2() const { return child<rt::MovieClip>("d2"); }
    rt::MovieClipPtr inter() const { return child<rt::MovieClip>("inter"); }

    std::string className() const override { return "typ7"; }
};

}  // namespace lark
