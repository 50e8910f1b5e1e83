// Symbol `Meny`: the bottom menu bar, three equal buttons along the bottom of the screen (more games, rate,
// quit) under a full-width strip that only carries a label. Its one frame lays the bar out from the stage
// size and wires the buttons to the root's members by name; the root has no `exitApp`, so quit does nothing.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class BottomMenuBar : public rt::MovieClip {
public:
    BottomMenuBar();

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }          // the bar's background
    rt::MovieClipPtr btn1() const { return child<rt::MovieClip>("btn1"); }      // more games
    rt::MovieClipPtr btn2() const { return child<rt::MovieClip>("btn2"); }      // rate
    rt::MovieClipPtr btn3() const { return child<rt::MovieClip>("btn3"); }      // quit
    rt::MovieClipPtr btnOur() const { return child<rt::MovieClip>("btnOur"); }  // the strip above, no action
    // The labels, centred on their buttons: `btn_more`, `btn_rate`, `btn_quit`, and `btn_moreOur` on the strip.

    // Lays the bar out along the bottom of the stage and wires its buttons.
    void layOut();
    void openMore(rt::Event* e = nullptr);
    void rateGame(rt::Event* e = nullptr);
    void quit(rt::Event* e = nullptr);
};

}  // namespace lark
