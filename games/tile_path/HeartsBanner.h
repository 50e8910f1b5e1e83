// Symbol `HeartsInfocopy_761`: the mode banner of THE HEARTS (the root's `lvlInfo` on the frames of games 31
// to 33). It rests on frame 1; played from frame 2 it shows the mode ("25 MOVES!", "60 SECONDS!",
// "CHALLENGE!") and comes back to rest on frame 22. Its label "gameOver" is frame 52, where game 33's end
// shows the end button `btnEnd`, which ends the game with its score.
#pragma once

#include <string>

#include "games/tile_path/TilePathModeBanner.h"
#include "runtime/events/Event.h"

namespace lark {

class HeartsBanner : public TilePathModeBanner {
public:
    enum Frame { kMode = 2, kModeShown = 22, kSpareShown = 51, kGameOver = 52 };

    HeartsBanner();

    rt::MovieClipPtr btnEnd() const { return child<rt::MovieClip>("btnEnd"); }

    void wireEnd();
    void exit(rt::Event* e = nullptr);

    // The mode text of a game number; empty for a number that is none of the hearts games.
    static std::string modeText(double game);

protected:
    std::string modeFor(double game) const override { return modeText(game); }
};

}  // namespace lark
