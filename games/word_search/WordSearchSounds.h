// How the word-search games play their sounds: through the root's playSound (which stays quiet while the
// stored mute is on), or, for the level screen of game 81 and the champion container, directly on a channel
// of their own, which only the global volume of the mute buttons silences.
#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/sound/Sound.h"
#include "runtime/value/Value.h"

namespace lark {

class WordSearchSounds {
public:
    // The root's playSound(sound, volume, 0); nothing off the stage.
    static void onRoot(const rt::DisplayObject& from, const std::shared_ptr<rt::Sound>& sound, double volume);
    // Plays at once from `startTime` with `loops` (a whole number) and sets the channel's volume.
    static void direct(const rt::Value& sound, const rt::Value& volume, const rt::Value& loops = rt::Value(0),
                       const rt::Value& startTime = rt::Value(0));
};

}  // namespace lark
