// Symbol `Symbol33copy_497`: game 10's panel `mcEnd`. Frame 1 is its rest (the game runs: `paused` 0), frame
// 3 the pause screen, one big button that resumes the game (its listener takes itself off before the game
// is called), frame 2 an end dialog (Yes ends the game, No goes back, Menu leaves to the menu without
// booking) that only the game's `endGame` opens.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordManiaPausePanel : public rt::MovieClip {
public:
    WordManiaPausePanel();

    rt::MovieClipPtr btnYes() const { return child<rt::MovieClip>("btnYes"); }
    rt::MovieClipPtr btnNo() const { return child<rt::MovieClip>("btnNo"); }
    rt::MovieClipPtr btnMenu() const { return child<rt::MovieClip>("btnMenu"); }

    void rest();
    void wireDialog();
    void wirePause();
    void pauseGame(rt::Event* e);
    void goBack(rt::Event* e = nullptr);
};

}  // namespace lark
