// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The submit button of the connections panel, resting on frame 1 (frame 2 is its pointer-over look).
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopiebtnSubm_conn_1699 : public StopOnFrameClip {
public:
    KopiebtnSubm_conn_1699() : StopOnFrameClip("KopiebtnSubm_conn_1699", 1) {}

    std::string className() const override { return "KopiebtnSubm_conn_1699"; }
};

}  // namespace lark
