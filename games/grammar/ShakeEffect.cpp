/*
 * Drives a clip's shake from properties stored on the clip itself. `shake` writes the centre, the
 * frames left and the cap, and adds the one enter-frame listener only when no shake is running.
 * `handleShakeEnterFrame` moves the clip and counts down, and `finish` zeroes the count and drops
 * the listener. `shaken_` holds weak references to every clip given a listener, so `stopAll` can
 * end those still running without keeping removed clips alive.
 */
#include "games/grammar/ShakeEffect.h"

#include <algorithm>

#include "runtime/value/Math.h"

namespace lark {

namespace {

rt::Value centreOf(const rt::DisplayObject& clip) {
    rt::Value p = rt::Value::newObject();
    p.set("x", rt::Value(clip.x()));
    p.set("y", rt::Value(clip.y()));
    return p;
}

}  // namespace

bool ShakeEffect::isShaking(const rt::DisplayObject& clip) {
    rt::Value left = clip.get("_shakeTime");
    // An absent `_shakeTime` reads as not shaking, so a clip needs no set-up before its first
    // shake.
    return !left.isUndefined() && left.toNumber() > 0;
}

void ShakeEffect::shake(const rt::MovieClipPtr& clip, int frames, int amount) {
    if (!clip) return;
    const bool running = isShaking(*clip);
    clip->set("startPosition", centreOf(*clip));
    // Prolonging adds to the frames left: 4 left plus a new shake of 10 gives 14.
    clip->set("_shakeTime", rt::Value(running ? clip->get("_shakeTime").toNumber() + frames : frames));
    clip->set("_maxShakeAmount", rt::Value(amount));
    if (running) return;  // the running shake's one listener goes on
    clip->addEventListener(rt::Event::ENTER_FRAME, this, &ShakeEffect::handleShakeEnterFrame);
    // Expired entries are pruned before each push, so the list grows only with clips still alive.
    std::erase_if(shaken_, [](const auto& w) { return w.expired(); });
    shaken_.push_back(clip);
}

void ShakeEffect::handleShakeEnterFrame(rt::Event& e) {
    auto clip = std::dynamic_pointer_cast<rt::DisplayObject>(e.currentTarget);
    if (!clip) return;
    const double left = clip->get("_shakeTime").toNumber();
    // The amplitude is taken before the count goes down: the cap while more frames than the cap remain.
    const double a = std::min(clip->get("_maxShakeAmount").toNumber(), left);
    rt::Value centre = clip->get("startPosition");
    // For a = 6 and a random of 0.25 the offset is -3 + 1.5, so the clip sits 1.5 px left of the
    // centre.
    clip->setX(centre.get("x").toNumber() + (a * -0.5 + a * rt::Math::random()));
    clip->setY(centre.get("y").toNumber() + (a * -0.5 + a * rt::Math::random()));
    clip->set("_shakeTime", rt::Value(left - 1));
    if (left - 1 <= 0) finish(*clip);
}

void ShakeEffect::finish(rt::DisplayObject& clip) {
    clip.set("_shakeTime", rt::Value(0));
    clip.removeEventListener(rt::Event::ENTER_FRAME, this, &ShakeEffect::handleShakeEnterFrame);
}

void ShakeEffect::stopAll() {
    for (auto& w : shaken_)
        if (auto clip = w.lock(); clip && isShaking(*clip)) finish(*clip);
    // Cleared after the loop, so a clip shaken later is tracked anew by `shake`.
    shaken_.clear();
}

}  // namespace lark
