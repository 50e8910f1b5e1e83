// The title of the favourites panel; it rests on frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class titulekSlots_121 : public rt::MovieClip {
public:
    titulekSlots_121();
    std::string className() const override { return "titulekSlots_121"; }
};

}  // namespace lark
