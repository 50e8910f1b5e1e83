// Symbol `Symbol80_223`: the demonstration animation of a help page. The marker `m` moves over the tiles and
// leaves a white trace, drawn on a sprite of its own (`spr`) that each pass through frame 1 starts anew and
// the last frame drops; the clip has no stop, so it plays in a loop.
#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class TraceDemoAnimation : public rt::MovieClip {
public:
    TraceDemoAnimation();

    // The frames where the trace is drawn on to the marker, and the last frame.
    enum Frame { kStart = 1, kLast = 108 };
    static constexpr int kTraceFrames[] = {29, 54, 70, 88};

    rt::SpritePtr spr;  // the trace of the current pass; null between passes

    rt::DisplayObjectPtr marker() const { return getChildByName("m"); }
    rt::MovieClipPtr tile(int n) const { return child<rt::MovieClip>("c" + std::to_string(n)); }

    void startTrace();
    void traceToMarker();
    void dropTrace();
};

}  // namespace lark
