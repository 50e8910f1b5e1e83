// Sound for the program: init opens the audio output unless muted; without one (muted, no device, CI)
// sound is silent but channels, positions and SOUND_COMPLETE behave exactly the same.
#pragma once

namespace rt {

class Audio {
public:
    static void init(bool mute);  // never fails: a device that cannot be opened means silent mode
    static void shutdown();       // stops every channel and closes the output
    static bool silent();
};

namespace sound {
// Per-frame work on the main thread: completes channels whose end has passed on the runtime clock and
// dispatches their SOUND_COMPLETE. The frame loop calls it every tick.
void update();
}  // namespace sound

}  // namespace rt
