// Game 58's continue-or-new dialog, the game's `mcSaved`, shown on the game's first frame when a saved level
// above 1 exists. Continue and new game act on press through the game's `loadLevel` and `realStart`; the
// menu button acts on release and leaves the game and its store as they are.
#pragma once

#include <string>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class g59_mcSaveee_1189 : public rt::MovieClip {
public:
    g59_mcSaveee_1189();
    void frame1();
    void exit(rt::Event& e);
    std::string className() const override { return "g59_mcSaveee_1189"; }
};

}  // namespace lark
