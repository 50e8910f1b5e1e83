// Demonstration animation of a help page: the marker `m` moves over the tiles and leaves a white trace,
// drawn on a sprite of its own (`spr`) that each pass through frame 1 starts anew and frame 108 drops.
#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Symbol80_223 : public rt::MovieClip {
public:
    Symbol80_223();
    rt::SpritePtr spr;

    void frame1();
    void traceToMarker();  // frames 29, 54, 70 and 88
    void frame108();
    std::string className() const override { return "Symbol80_223"; }
};

}  // namespace lark
