// Symbol `mcComplete_tch_1471`: the completion panel of the champion grids, the container's `mcComplete`,
// shown by the tile game when its board is cleared. A press on `btnEnd` calls the tile game's `showEnd` (by
// name: the board belongs to the tile-path games), which books the score and opens the result screen.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class ChampionCompletePanel : public rt::MovieClip {
public:
    ChampionCompletePanel();

    rt::MovieClipPtr btnEnd() const { return child<rt::MovieClip>("btnEnd"); }

    void frame1();
    void endGame(rt::Event* e = nullptr);
};

}  // namespace lark
