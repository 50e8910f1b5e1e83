// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// A pipe tile of the connections game: a T.
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class typ2 : public rt::MovieClip {
public:
    typ2();

    rt::MovieClipPtr d1() const { return child<rt::MovieClip>("d1"); }
    rt::MovieClipPtr d2() const { return child<rt::MovieClip>("d2"); }
    rt::MovieClipPtr d3() const { return child<rt::MovieClip>("d3"); }
    rt::MovieClipPtr inter() const { return child<rt::MovieClip>("inter"); }

    std::string className() const override { return "typ2"; }
};

}  // namespace lark
