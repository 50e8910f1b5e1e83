// Symbol `g59_mcSaveee_1189`: game 58's continue-or-new dialog, the game's `mcSaved`, shown on the game's first
// frame when a saved level above 1 exists. Continue and new game act on press through the game's `loadLevel`
// and `realStart`; the menu button acts on release and leaves the game and its store as they are.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingFastContinueDialog : public rt::MovieClip {
public:
    SpellingFastContinueDialog();
    rt::MovieClipPtr btnContinue() const { return child<rt::MovieClip>("btnContinue"); }
    rt::MovieClipPtr btnNew() const { return child<rt::MovieClip>("btnNew"); }
    rt::MovieClipPtr btnMenu() const { return child<rt::MovieClip>("btnMenu"); }

    void wireButtons();  // frame 1
    void exit(rt::Event& e);  // the menu button: the root goes to "menu"
};

}  // namespace lark
