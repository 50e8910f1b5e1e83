/*
 * Ties game 1's board frame to scripts: it registers the symbol, exposes `gameMode`, `score` and a
 * callable `playSound`, and on frame 1 picks the timed variant and stops. Sounds play at the given
 * volume; a start time that is not a finite number plays from 0.
 */
#include "games/tile_path/WordCrushHost.h"

#include <cmath>

#include "games/tile_path/WordCrushGame.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundTransform.h"

namespace lark {

RT_SYMBOL_AS(WordCrushHost, "game1_310");

WordCrushHost::WordCrushHost() {
    expose("gameMode", gameMode);
    expose("score", score);
    method("playSound", [this](const rt::Args& a) {
        // Any missing argument becomes an empty value for sound and volume, and 0 for loops and
        // start time. The call always returns an empty value.
        playSound(a.size() > 0 ? a[0] : rt::Value(), a.size() > 1 ? a[1] : rt::Value(),
                  a.size() > 2 ? a[2] : rt::Value(0), a.size() > 3 ? a[3] : rt::Value(0));
        return rt::Value();
    });
    addFrameScript(1, [this] { frame1(); });
}

std::shared_ptr<WordCrushGame> WordCrushHost::game() const { return child<WordCrushGame>("game"); }

rt::MovieClipPtr WordCrushHost::scaler() const {
    auto back = podklad();
    // Null when there is no `podklad` child.
    return back ? back->child<rt::MovieClip>("scaler") : nullptr;
}

void WordCrushHost::frame1() {
    gameMode = rt::Value(2);
    score = std::make_shared<EncodedDigits>(0);
    // Stopping keeps the frame on frame 1 so that this script does not run again.
    stop();
}

void WordCrushHost::playSound(const rt::Value& sound, const rt::Value& volume, const rt::Value& loops,
                              const rt::Value& startTime) {
    auto s = sound.as<rt::Sound>();
    // A value that is not a Sound plays nothing.
    if (!s) return;
    const double start = startTime.toNumber();
    // A NaN or infinite start time falls back to 0, so the sound starts at its beginning.
    auto channel = s->play(std::isfinite(start) ? start : 0, loops.toInt());
    if (channel) channel->setSoundTransform(rt::SoundTransform(volume.toNumber()));
}

}  // namespace lark
