/*
 * Starts a sound in one of two ways: through the root timeline's `playSound` when the object has a
 * root, or on a fresh channel whose volume is set straight away.
 */
#include "games/word_search/WordSearchSounds.h"

#include <cmath>

#include "runtime/sound/SoundTransform.h"
#include "shell/MainTimeline.h"

namespace lark {

void WordSearchSounds::onRoot(const rt::DisplayObject& from, const std::shared_ptr<rt::Sound>& sound, double volume) {
    if (auto* root = MainTimeline::of(from)) root->playSound(rt::Value(sound), rt::Value(volume), rt::Value(0));
}

void WordSearchSounds::direct(const rt::Value& sound, const rt::Value& volume, const rt::Value& loops,
                              const rt::Value& startTime) {
    auto s = sound.as<rt::Sound>();
    if (!s) return;
    const double start = startTime.toNumber();
    // A non-finite start, such as NaN from a missing or non-numeric value, becomes 0. When `play`
    // gives no channel, no volume is set.
    auto channel = s->play(std::isfinite(start) ? start : 0, loops.toInt());
    if (channel) channel->setSoundTransform(rt::SoundTransform(volume.toNumber()));
}

}  // namespace lark
