// A share button, the result screen's, about the score shown there: a press shares a message naming the score.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol212_2090 : public rt::MovieClip {
public:
    Symbol212_2090();
    void frame1();
    void share(rt::Event* e = nullptr);
    std::string className() const override { return "Symbol212_2090"; }
};

}  // namespace lark
