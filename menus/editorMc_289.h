// The multiplayer player editor, the root's `mcPlayers` on the help screen. So far it only offers its
// close button, which switches multiplayer turns off again, so that a press on the help screen's
// multiplayer button never leaves the shell waiting for players that cannot be entered yet.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class editorMc_289 : public rt::MovieClip {
public:
    editorMc_289();
    void frame1();
    void closeMe(rt::MouseEvent& e);
    std::string className() const override { return "editorMc_289"; }
};

}  // namespace lark
