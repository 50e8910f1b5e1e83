/*
 * Defines the SDL functions the program calls and sends each one to the function of the same name
 * in libSDL2, which is opened with dlopen only when first needed. handle() opens the library once
 * for the process and records either success in gLoaded or a message in loadError. real<F>() looks
 * a name up through that handle. Each forwarding function keeps its looked-up pointer in its own
 * static after the first call, and returns a fixed failure value whenever that pointer is null.
 * SDL_GetError falls back to the load message, so a caller can see why every call failed.
 */
#include "runtime/sdl/SdlLibrary.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <string>

namespace rt {

namespace {

// Only this versioned name is tried, through the dynamic loader's usual search; if it is not
// found, every forwarded function runs in its failure mode.
constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

// Atomic so that loaded() can be read on any thread while another thread is opening the library;
// it is set only inside handle's initializer.
std::atomic<bool> gLoaded{false};

// Written once, inside handle's one-time initializer, and read only after handle() has returned a
// null handle, so no reader sees it half-written.
std::string& loadError() {
    static std::string error;
    return error;
}

void* handle() {
    // A function-local static is initialized exactly once, and concurrent callers wait until it is
    // done, so dlopen runs at most once; a failure is kept and never retried.
    static void* h = [] {
        // RTLD_NOW binds every symbol now, so missing dependencies fail here rather than in the
        // middle of a later call; RTLD_LOCAL keeps SDL's symbols from resolving references made by
        // libraries loaded later.
        void* lib = dlopen(kSdlLibrary, RTLD_NOW | RTLD_LOCAL);
        // dlerror describes the most recent dl failure, so it is read immediately, before any
        // other dl call can replace it.
        if (lib) gLoaded = true;
        else loadError() = std::string("cannot load ") + kSdlLibrary + ": " + dlerror();
        return lib;
    }();
    return h;
}

template <class F>
F real(const char* name) {
    void* lib = handle();
    // Null when the library could not be opened or when it lacks the name; callers treat both
    // cases the same way.
    return lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
}

}  // namespace

// False both before any attempt and after a failed attempt; true only once dlopen has succeeded.
bool SdlLibrary::loaded() { return gLoaded; }

// Triggers the one-time open if it has not happened yet, or waits for another thread that is
// already opening.
bool SdlLibrary::open() { return handle() != nullptr; }

}  // namespace rt

// Each function: its real self, looked up once, or the answer SDL gives when it fails.
#define LARK_SDL_FORWARD(Ret, name, params, args, failed)                                  \
    Ret name params {                                                                     \
        static const auto fn = rt::real<decltype(&name)>(#name);                          \
        if (!fn) return failed;                                                           \
        return fn args;                                                                   \
    }

extern "C" {

// Written out by hand rather than through the macro because its failure answer is the load
// message, and the returned pointer stays valid because that string is static.
const char* SDL_GetError(void) {
    // decltype of this very function gives the pointer type SDL's header declares, so the
    // looked-up symbol is called with matching parameters and return type.
    static const auto fn = rt::real<decltype(&SDL_GetError)>("SDL_GetError");
    return fn ? fn() : rt::loadError().c_str();
}

// Each failure value follows SDL's own convention: -1 for status codes, null for objects, and 0
// for IDs, flags and event polls, so polling loops simply end; void() lets the same return
// statement compile for void functions.
LARK_SDL_FORWARD(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
LARK_SDL_FORWARD(void, SDL_QuitSubSystem, (Uint32 flags), (flags), void())
LARK_SDL_FORWARD(Uint32, SDL_WasInit, (Uint32 flags), (flags), 0)
LARK_SDL_FORWARD(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE)
// Audio.
LARK_SDL_FORWARD(SDL_AudioDeviceID, SDL_OpenAudioDevice,
                 (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                  int allowed_changes),
                 (device, iscapture, desired, obtained, allowed_changes), 0)
LARK_SDL_FORWARD(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on), void())
LARK_SDL_FORWARD(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev), void())
// Window and renderer.
LARK_SDL_FORWARD(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
                 (title, x, y, w, h, flags), nullptr)
LARK_SDL_FORWARD(void, SDL_DestroyWindow, (SDL_Window * window), (window), void())
LARK_SDL_FORWARD(void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h), void())
LARK_SDL_FORWARD(void, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h), void())
LARK_SDL_FORWARD(Uint32, SDL_GetWindowID, (SDL_Window * window), (window), 0)
LARK_SDL_FORWARD(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
                 (window, index, flags), nullptr)
LARK_SDL_FORWARD(SDL_Renderer*, SDL_GetRenderer, (SDL_Window * window), (window), nullptr)
LARK_SDL_FORWARD(void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer), void())
LARK_SDL_FORWARD(int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h), -1)
LARK_SDL_FORWARD(int, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
                 (renderer, r, g, b, a), -1)
LARK_SDL_FORWARD(int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer), -1)
LARK_SDL_FORWARD(int, SDL_RenderCopy,
                 (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_Rect* dstrect),
                 (renderer, texture, srcrect, dstrect), -1)
LARK_SDL_FORWARD(void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer), void())
LARK_SDL_FORWARD(int, SDL_RenderReadPixels,
                 (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),
                 (renderer, rect, format, pixels, pitch), -1)
LARK_SDL_FORWARD(SDL_Texture*, SDL_CreateTexture, (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
                 (renderer, format, access, w, h), nullptr)
LARK_SDL_FORWARD(void, SDL_DestroyTexture, (SDL_Texture * texture), (texture), void())
LARK_SDL_FORWARD(int, SDL_QueryTexture, (SDL_Texture * texture, Uint32* format, int* access, int* w, int* h),
                 (texture, format, access, w, h), -1)
LARK_SDL_FORWARD(int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode blendMode),
                 (texture, blendMode), -1)
LARK_SDL_FORWARD(int, SDL_UpdateTexture, (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
                 (texture, rect, pixels, pitch), -1)
// Cursors, events, text input, clipboard.
LARK_SDL_FORWARD(SDL_Cursor*, SDL_CreateSystemCursor, (SDL_SystemCursor id), (id), nullptr)
LARK_SDL_FORWARD(void, SDL_SetCursor, (SDL_Cursor * cursor), (cursor), void())
LARK_SDL_FORWARD(void, SDL_FreeCursor, (SDL_Cursor * cursor), (cursor), void())
LARK_SDL_FORWARD(int, SDL_PollEvent, (SDL_Event * event), (event), 0)
LARK_SDL_FORWARD(int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout), 0)
LARK_SDL_FORWARD(void, SDL_PumpEvents, (void), (), void())
LARK_SDL_FORWARD(int, SDL_PushEvent, (SDL_Event * event), (event), -1)
LARK_SDL_FORWARD(void, SDL_StartTextInput, (void), (), void())
LARK_SDL_FORWARD(int, SDL_SetClipboardText, (const char* text), (text), -1)

}  // extern "C"

#undef LARK_SDL_FORWARD
