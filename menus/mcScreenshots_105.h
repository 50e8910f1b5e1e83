// The pictures of the game screens gallery, one frame per screen labelled "g1" to "g101".
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class mcScreenshots_105 : public rt::MovieClip {
public:
    mcScreenshots_105();
    std::string className() const override { return "mcScreenshots_105"; }
};

}  // namespace lark
