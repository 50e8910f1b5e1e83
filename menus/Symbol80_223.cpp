/*
 * Draws the marker's path. Frame 1 makes a fresh sprite, sets a white 6-pixel line, puts the pen
 * at the marker `m` and colours six tiles. Frames 29, 54, 70 and 88 each draw a segment to
 * wherever `m` is at that moment. Frame 108 clears and removes the sprite.
 */
#include "menus/Symbol80_223.h"

namespace lark {

RT_SYMBOL(Symbol80_223);

Symbol80_223::Symbol80_223() {
    // Exposes `spr` by name for reading and writing; a null sprite reads as null.
    exposeGetSet(
        "spr", [this] { return spr ? rt::Value(spr) : rt::Value(nullptr); },
        [this](const rt::Value& v) { spr = v.as<rt::Sprite>(); });
    addFrameScript(1, [this] { frame1(); });
    for (int f : {29, 54, 70, 88}) addFrameScript(f, [this] { traceToMarker(); });
    addFrameScript(108, [this] { frame108(); });
}

void Symbol80_223::frame1() {
    spr = rt::make<rt::Sprite>();
    addChild(spr);
    auto& g = spr->graphics();
    g.lineStyle(6, 0xFFFFFF, 1, false, "normal", "", "", 3);
    // Without an `m` child, the pen starts at the sprite's origin.
    if (auto m = getChildByName("m")) g.moveTo(m->x(), m->y());
    auto show = [this](const char* tile, int frame) {
        if (auto c = child<rt::MovieClip>(tile)) c->gotoAndStop(rt::Value(frame));
    };
    show("c1", 2);
    show("c2", 2);
    show("c3", 2);
    show("c4", 3);
    show("c5", 4);
    show("c7", 4);
}

void Symbol80_223::traceToMarker() {
    auto m = getChildByName("m");
    // This step is skipped when frame 1 has not made the sprite or when there is no `m` child.
    if (spr && m) spr->graphics().lineTo(m->x(), m->y());
}

void Symbol80_223::frame108() {
    // This guard keeps a jump to frame 108 that did not pass frame 1 from removing nothing.
    if (!spr) return;
    spr->graphics().clear();
    removeChild(spr);
    spr = nullptr;
}

}  // namespace lark
