// The next-page button of the settings panel's notes pages: moves its parent (the panel) one frame on, and
// from the panel's last frame back to the frame labelled "notes", so the notes pages form a ring.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol185_185 : public rt::MovieClip {
public:
    Symbol185_185();

    void frame1();
    void goNext(rt::MouseEvent& e);

    std::string className() const override { return "Symbol185_185"; }
};

}  // namespace lark
