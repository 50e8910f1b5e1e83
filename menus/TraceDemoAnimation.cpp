/*
 * Registered under the symbol name `Symbol80_223`. The start frame makes a new sprite with a white
 * 6-pixel line and puts its pen at the marker. Each trace frame adds a segment to the marker's
 * current place, and the last frame clears and detaches the sprite. Only dropTrace removes a
 * pass's sprite, because startTrace replaces `spr` without removing the previous one.
 */
#include "menus/TraceDemoAnimation.h"

namespace lark {

RT_SYMBOL_AS(TraceDemoAnimation, "Symbol80_223");

TraceDemoAnimation::TraceDemoAnimation() {
    // Gives timeline code access to `spr` by name; a null sprite reads as null.
    exposeGetSet(
        "spr", [this] { return spr ? rt::Value(spr) : rt::Value(nullptr); },
        [this](const rt::Value& v) { spr = v.as<rt::Sprite>(); });
    addFrameScript(kStart, [this] { startTrace(); });
    for (int f : kTraceFrames) addFrameScript(f, [this] { traceToMarker(); });
    addFrameScript(kLast, [this] { dropTrace(); });
}

void TraceDemoAnimation::startTrace() {
    spr = rt::make<rt::Sprite>();
    addChild(spr);
    auto& g = spr->graphics();
    g.lineStyle(6, 0xFFFFFF, 1, false, "normal", "", "", 3);
    if (auto m = marker()) g.moveTo(m->x(), m->y());
    // The tiles take the colours of the demonstration (frames 2 to 4 of a tile).
    auto show = [this](int n, int frame) {
        if (auto c = tile(n)) c->gotoAndStop(rt::Value(frame));
    };
    // Tiles 1 to 3 show frame 2, tile 4 shows frame 3, and tiles 5 and 7 show frame 4. Tile 6
    // keeps whatever frame it has.
    show(1, 2);
    show(2, 2);
    show(3, 2);
    show(4, 3);
    show(5, 4);
    show(7, 4);
}

void TraceDemoAnimation::traceToMarker() {
    auto m = marker();
    // This step draws nothing if the start frame has not yet made a sprite or if the marker is
    // missing.
    if (spr && m) spr->graphics().lineTo(m->x(), m->y());
}

void TraceDemoAnimation::dropTrace() {
    // Returns early when there is no trace, for example when this frame is reached without passing
    // the start frame.
    if (!spr) return;
    spr->graphics().clear();
    removeChild(spr);
    spr = nullptr;
}

}  // namespace lark
