// Symbol `Symbol33_466`: game 9's end panel `mcEnd`. Frame 1 is its rest; frame 2 is the end dialog, opened
// only by the game's `showDialog`: Yes ends the game (the game's `finish`), No goes back (the game runs on,
// unless its own pause button had paused it: its `tf_points` then reads "PAUSED"), Menu leaves to the menu
// without booking, and More does nothing.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordFloodEndPanel : public rt::MovieClip {
public:
    enum Frame { kRest = 1, kDialog = 2 };

    WordFloodEndPanel();

    rt::MovieClipPtr btnYes() const { return child<rt::MovieClip>("btnYes"); }
    rt::MovieClipPtr btnNo() const { return child<rt::MovieClip>("btnNo"); }
    rt::MovieClipPtr btnMenu() const { return child<rt::MovieClip>("btnMenu"); }
    rt::MovieClipPtr btnMore() const { return child<rt::MovieClip>("btnMore"); }

    void wireDialog();
    void goBack(rt::Event* e = nullptr);
};

}  // namespace lark
