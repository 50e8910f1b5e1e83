// Symbol `Symbol185_185`: the next-page button of the settings panel's notes pages. A press moves its parent
// (the panel) one frame on, and from the panel's last frame back to the frame labelled "notes", so the
// notes pages form a ring.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SettingsNextPageButton : public rt::MovieClip {
public:
    SettingsNextPageButton();

    void goNext(rt::MouseEvent& e);
};

}  // namespace lark
