// The bottom menu bar: three equal buttons along the bottom of the screen (more games, rate, quit) under a
// full-width strip that only carries a label. Its one frame lays the bar out from the stage size and wires
// the buttons to the root's members by name; the root has no `exitApp`, so quit does nothing.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Meny : public rt::MovieClip {
public:
    Meny();

    void frame1();
    void openMore(rt::Event* e = nullptr);
    void rateGame(rt::Event* e = nullptr);
    void quit(rt::Event* e = nullptr);

    std::string className() const override { return "Meny"; }
};

}  // namespace lark
