// The particle burst of the letter-tile boards: a copy of a letter tile thrown up from a point that falls out
// of view. `explode` makes the piece (a `Tile2` with the velocities `xVelocity` and `yVelocity`, in pixels
// per frame) in the board's burst layer; `ballBreaking` moves it once a frame under a gravity of 2 pixels
// per frame per frame and removes it on the first frame it is right of x 600, left of x -40 or below y 800.
// Nothing else removes a piece. A board makes pieces only when its host asks for bursts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class ParticleBurst {
public:
    // `random`: uniform numbers in [0, 1) for the two velocities (upward -20 to -12, sideways -4 to 4).
    static rt::MovieClipPtr explode(rt::Sprite& holder, double x, double y, const std::string& letter, double barva,
                                    std::uint32_t fontColor, const std::function<double()>& random);
    // One frame of a piece.
    static void ballBreaking(rt::MovieClip& piece);
};

}  // namespace lark
