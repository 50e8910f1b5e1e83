// Symbol `Symbol4copy3_580`: game 13's level panel `mcInfo`. Frame 1: rest during play. Frame 2 ("complete"):
// the level-complete view, whose `btnNext`, `btnMore` and `scaler` stay hidden until the game has paid the
// level's bonus. Frame 3 ("preload"): its bar fills in 1.3 s, then the game starts the level.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingChallengeLevelPanel : public rt::MovieClip {
public:
    SpellingChallengeLevelPanel();

    void rest();          // frame 1
    void showComplete();  // "complete": wires `btnNext`, hides what the game shows after the bonus
    void fillBar();       // "preload": the bar fills, then play starts
    void initGame();      // the bar is full: the game starts the level

private:
    // The game's `nextLevel`, on the release of `btnNext`.
    void nextLevel(rt::Event* e);
};

}  // namespace lark
