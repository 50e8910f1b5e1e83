// SDL (window, input, audio, clipboard) is loaded when the program first calls it, not when it starts:
// the library and the forty-odd libraries it brings (X11, Wayland, ALSA, PulseAudio and their codecs) are a
// third of what the dynamic loader would map for every start, and a headless run never uses them.
// SdlLibrary.cpp defines each SDL function the program calls; the first call opens libSDL2 and every call
// goes on to the real function. When the library cannot be opened, the functions answer as SDL does on
// failure (an error code, null, zero) and SDL_GetError says why.
#pragma once

namespace rt {

class SdlLibrary {
public:
    static bool loaded();  // the library has been opened in this process
    // Opens it now (from any thread: the program opens it on another core while the document boots);
    // false when it cannot be opened.
    static bool open();
};

}  // namespace rt
