/*
 * Binds a class name to a copy of the current document's sound description, renders it through the
 * synthesiser's cache on each play, and hands the resulting channel to the mixer. Scripts reach it
 * through get("length") and call("play", ...).
 */
#include "runtime/sound/Sound.h"

#include "runtime/sound/Mixer.h"
#include "runtime/sound/Synth.h"
#include "runtime/value/Trace.h"

namespace rt {

Sound::Sound(const std::string& className) : name_(className), def_(definition(className)) {
    if (!def_) trace("sound not in the document:", className);
}

Sound::~Sound() = default;

std::optional<SoundDef> Sound::definition(const std::string& className) {
    auto doc = Document::current();
    const SoundDef* d = doc ? doc->sound(className) : nullptr;
    if (!d) return std::nullopt;
    SoundDef copy = *d;
    // The cache knows a sound by its name; the map key is the name even if the entry left it empty.
    copy.name = className;
    return copy;
}

double Sound::length() const {
    // Samples to milliseconds: at 44100 Hz, a 22050-sample buffer gives 500 ms.
    return def_ ? Synth::sampleCount(*def_) * 1000.0 / Synth::kSampleRate : 0;
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, const SoundTransform* t) {
    if (!def_) return nullptr;
    // The channel shares the cached PCM buffer; with no transform given it uses volume 1 and pan
    // 0.
    auto channel = std::make_shared<SoundChannel>(Synth::buffer(*def_), startTime, loops, t ? *t : SoundTransform());
    // When the mixer is full, the channel is discarded without dispatching any event.
    if (!Mixer::instance().start(channel)) return nullptr;
    return channel;
}

Value Sound::get(const std::string& name) const {
    if (name == "length") return length();
    return EventDispatcher::get(name);
}

Value Sound::call(const std::string& name, const Args& args) {
    if (name != "play") return EventDispatcher::call(name, args);
    double startTime = args.size() > 0 ? args[0].toNumber() : 0;
    // Missing arguments default to 0; the channel raises a loops value below 1 to a single play.
    int loops = args.size() > 1 ? args[1].toInt() : 0;
    SoundTransform t;
    // A third argument that is not an object is ignored; an absent volume or pan keeps its
    // default.
    if (args.size() > 2 && args[2].isObject()) {
        Value v = args[2].get("volume"), p = args[2].get("pan");
        if (!v.isUndefined()) t.volume = v.toNumber();
        if (!p.isUndefined()) t.pan = p.toNumber();
    }
    auto channel = play(startTime, loops, &t);
    return channel ? Value(channel) : Value(nullptr);
}

}  // namespace rt
