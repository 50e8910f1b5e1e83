// The highlight of the chosen category in the category browser; it rests on frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class highlightCat_66 : public rt::MovieClip {
public:
    highlightCat_66();
    std::string className() const override { return "highlightCat_66"; }
};

}  // namespace lark
