/*
 * Throws one copy of a letter tile from a point and lets it fall out of view. explode sets random
 * starting velocities on a Tile2, styles it, and adds it to the holder. It then attaches a
 * per-frame listener under a fixed tag that runs ballBreaking. ballBreaking applies velocity and
 * gravity and removes the piece once it is off its bounds.
 */
#include "games/word_chain/ParticleBurst.h"

#include "runtime/display/TextField.h"
#include "shared/clips/Tile2.h"

namespace lark {

namespace {

constexpr double kGravity = 2;
const char* const kFrameTag = "ballBreaking";

}  // namespace

rt::MovieClipPtr ParticleBurst::explode(rt::Sprite& holder, double x, double y, const std::string& letter,
                                        double barva, std::uint32_t fontColor, const std::function<double()>& random) {
    auto piece = std::make_shared<Tile2>();
    // With random() in [0, 1), the upward speed lies in [-20, -12) and the sideways speed in (-4,
    // 4]. For example, 0.5 gives -16 and 0.
    piece->set("yVelocity", rt::Value(random() * 8 - 4 - 16));
    piece->set("xVelocity", rt::Value(random() * -8 + 4));
    if (auto bc = piece->bc())
        if (auto b = bc->child<rt::MovieClip>("barva")) b->gotoAndStop(rt::Value(barva));
    if (auto tf = piece->tf_letter()) tf->setTextColor(fontColor);
    holder.addChild(piece);
    if (auto tf = piece->tf_letter()) tf->setText(letter);
    piece->setMouseEnabled(false);
    piece->setMouseChildren(false);
    piece->cacheAsBitmap = true;
    piece->setX(x);
    piece->setY(y);
    // The listener holds only a weak pointer, so the piece does not keep itself alive through its
    // own handler. Once the piece is freed, a late frame does nothing.
    std::weak_ptr<rt::MovieClip> weak = piece;
    piece->addEventListener(rt::Event::ENTER_FRAME, kFrameTag, [weak](rt::Event&) {
        if (auto p = weak.lock()) ballBreaking(*p);
    });
    piece->setScaleX(1.6);
    piece->setScaleY(1.6);
    if (auto c = piece->circle()) c->gotoAndStop(rt::Value(2));
    return piece;
}

void ParticleBurst::ballBreaking(rt::MovieClip& p) {
    const double vx = p.get("xVelocity").toNumber(), vy = p.get("yVelocity").toNumber();
    // The position moves by the old velocity before gravity is added, so the first frame moves by
    // the exact launch speed.
    p.setY(p.y() + vy);
    p.setX(p.x() + vx);
    p.set("yVelocity", rt::Value(vy + kGravity));
    if (p.x() > 600 || p.x() < -40 || p.y() > 800) {
        p.set("xVelocity", rt::Value(0));
        p.set("yVelocity", rt::Value(0));
        // The listener is removed by the same tag it was added under, before the piece leaves its
        // parent.
        p.removeEventListener(rt::Event::ENTER_FRAME, kFrameTag);
        if (auto parent = p.parent()) parent->removeChild(&p);
    }
}

}  // namespace lark
