// Help page animation that ends on its last frame (51).
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class OOOBridgecopy_248 : public rt::MovieClip {
public:
    OOOBridgecopy_248();
    std::string className() const override { return "OOOBridgecopy_248"; }
};

}  // namespace lark
