// Game 13's level panel `mcInfo`. Frame 1: rest during play. Frame 2 ("complete"): the level-complete view,
// whose `btnNext`, `btnMore` and `scaler` stay hidden until the game has paid the level's bonus. Frame 3
// ("preload"): its bar fills in 1.3 s, then the game starts the level.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol4copy3_580 : public rt::MovieClip {
public:
    Symbol4copy3_580();

    void frame1();
    void frame2();
    void frame3();
    void initGame();

    std::string className() const override { return "Symbol4copy3_580"; }

private:
    // The parent game's `nextLevel`, on the release of `btnNext`.
    void nextLevel(rt::Event* e);
};

}  // namespace lark
