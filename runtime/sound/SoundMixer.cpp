/*
 * Script-facing calls that each forward to the single Mixer instance, so the global transform and
 * stop-all apply to every channel.
 */
#include "runtime/sound/SoundMixer.h"

#include "runtime/sound/Mixer.h"

namespace rt {

SoundTransform SoundMixer::soundTransform() { return Mixer::instance().globalTransform(); }
void SoundMixer::setSoundTransform(const SoundTransform& t) { Mixer::instance().setGlobalTransform(t); }
void SoundMixer::stopAll() { Mixer::instance().stopAll(); }
std::size_t SoundMixer::channelCount() { return Mixer::instance().channelCount(); }

}  // namespace rt
