// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
// The next-level button of the connections panel, resting on frame 1 (frame 2 is its pointer-over look).
#pragma once

#include <string>

#include "shared/stageclips/StopOnFrameClip.h"

namespace lark {

class KopiebtnCon_conn_1698 : public StopOnFrameClip {
public:
    KopiebtnCon_conn_1698() : StopOnFrameClip("KopiebtnCon_conn_1698", 1) {}

    std::string className() const override { return "KopiebtnCon_conn_1698"; }
};

}  // namespace lark
