// Symbol `Symbol8_387`: the start banner `mcStart` of game 5. Played from frame 2 it counts down with three
// ticks (frames 2, 25 and 49), starts the round at frame 75 (the game's `initGame`) and rests again on frame 1
// after frame 97. The game stops it at the label "found" (a word found before; frames 98 to 124) or "press"
// (frame 125, where its child `cc` books the word in the slots).
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordMasterBanner : public rt::MovieClip {
public:
    enum Frame { kRest = 1, kRoundStart = 75, kCountdownEnd = 97, kFoundEnd = 124, kPress = 125 };

    WordMasterBanner();

    rt::MovieClipPtr cc() const { return child<rt::MovieClip>("cc"); }

    void tick();
    void startRound();
    void rest();
    void wireSubmit();
    void submit(rt::Event* e);
};

}  // namespace lark
