// Symbol `HeartsInfocopy_761`: the mode banner of THE HEARTS (the root's `lvlInfo` on the frames of games 31
// to 33). It rests on frame 1; played from frame 2 it shows the mode ("25 MOVES!", "60 SECONDS!",
// "CHALLENGE!") and comes back to rest on frame 22. Its label "gameOver" is frame 52, where game 33's end
// shows the end button `btnEnd`, which ends the game with its score.
#pragma once

#include <string>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"

namespace lark {

class HeartsBanner : public rt::MovieClip {
public:
    enum Frame { kRest = 1, kMode = 2, kModeShown = 22, kSpareShown = 51, kGameOver = 52 };

    HeartsBanner();

    rt::MovieClipPtr btnEnd() const { return child<rt::MovieClip>("btnEnd"); }
    rt::MovieClipPtr info() const { return child<rt::MovieClip>("info"); }

    rt::Value c;  // the game number as read when the mode was last shown

    void showMode();
    void rest();
    void wireEnd();
    void exit(rt::Event* e = nullptr);

    // The mode text of a game number; empty for a number that is none of the hearts games.
    static std::string modeText(double game);
};

}  // namespace lark
