// Turns a document sound description into mono float PCM at 44100 Hz.
//
// A plain sound is one tone of `duration` seconds: the waveform (sine, square, triangle, saw or noise) at
// `freq`, gliding to `freqEnd` when that is given, shaped by an attack / decay / sustain / release envelope
// that fits inside the duration, with an optional share of white noise (`noise`, 0..1) and scaled by
// `volume`. A sound with `notes` ([freq, start, duration] in Hz and seconds) is a jingle instead: each note
// is a tone of the same waveform and envelope, and the sound lasts until its last note ends. A `loop`
// sound keeps a flat level so that its repetitions join without a dip.
//
// Rendering is deterministic (the noise has its own fixed-seed generator, never the game's random
// numbers), so a description always gives the same buffer. Badly authored values (NaN, negative or huge
// durations, frequencies above the audible range) are bounded rather than trusted.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace rt {

struct SoundDef;

class Synth {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr double kMaxSeconds = 120;  // longest sound a description may ask for

    // Samples the description renders to, without rendering it.
    static std::size_t sampleCount(const SoundDef& def);
    static std::vector<float> render(const SoundDef& def);
    // The rendered buffer, made once per sound and shared by every channel that plays it. A changed
    // description under the same name (another document) renders afresh.
    static std::shared_ptr<const std::vector<float>> buffer(const SoundDef& def);
    static void clearCache();
};

}  // namespace rt
