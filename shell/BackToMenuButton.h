// Symbol `BackToMenuButton`: the way back to the menu on the screen of a game that is not there yet. It wires
// itself, because the frames of some games wire their own `btnExit` to the game's exit, which does nothing
// without the game.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class BackToMenuButton : public rt::MovieClip {
public:
    BackToMenuButton();
    void wire();               // frame 1: rests and takes presses
    void goBack(rt::Event* e); // a press: the root's `exit`
};

}  // namespace lark
