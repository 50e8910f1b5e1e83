/*
 * Maps an SDL key event to two numbers. keyCode names the physical key, mostly by scancode
 * position, so letters and digits come out the same on any layout. charCode gives the character
 * the key types under the current Shift and Caps Lock state. Both are static functions with no
 * shared state, and a window calls both for each key-down and key-up.
 */
#include "runtime/window/KeyMap.h"

#include <cstring>
#include <string>

#include "runtime/value/Strings.h"

namespace rt {

unsigned KeyMap::keyCode(SDL_Keycode sym, SDL_Scancode sc) {
    // SDL keeps A–Z, 1–9, keypad 1–9 and F1–F12 in consecutive scancodes, so each range is an
    // offset: D gives 65 + 3 = 68 and F5 gives 112 + 4 = 116. Both 0 keys follow 9 in SDL's order
    // rather than preceding 1, so they get their own cases below.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 65 + unsigned(sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return 49 + unsigned(sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + unsigned(sc - SDL_SCANCODE_KP_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 112 + unsigned(sc - SDL_SCANCODE_F1);
    switch (sc) {
        case SDL_SCANCODE_0: return 48;
        case SDL_SCANCODE_KP_0: return 96;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return 13;
        case SDL_SCANCODE_BACKSPACE: return 8;
        case SDL_SCANCODE_TAB: return 9;
        case SDL_SCANCODE_ESCAPE: return 27;
        case SDL_SCANCODE_SPACE: return 32;
        case SDL_SCANCODE_PAGEUP: return 33;
        case SDL_SCANCODE_PAGEDOWN: return 34;
        case SDL_SCANCODE_END: return 35;
        case SDL_SCANCODE_HOME: return 36;
        case SDL_SCANCODE_LEFT: return 37;
        case SDL_SCANCODE_UP: return 38;
        case SDL_SCANCODE_RIGHT: return 39;
        case SDL_SCANCODE_DOWN: return 40;
        case SDL_SCANCODE_INSERT: return 45;
        case SDL_SCANCODE_DELETE: return 46;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return 16;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return 17;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return 18;
        case SDL_SCANCODE_PAUSE: return 19;
        case SDL_SCANCODE_CAPSLOCK: return 20;
        case SDL_SCANCODE_KP_MULTIPLY: return 106;
        case SDL_SCANCODE_KP_PLUS: return 107;
        case SDL_SCANCODE_KP_MINUS: return 109;
        case SDL_SCANCODE_KP_PERIOD: return 110;
        case SDL_SCANCODE_KP_DIVIDE: return 111;
        case SDL_SCANCODE_SEMICOLON: return 186;
        case SDL_SCANCODE_EQUALS: return 187;
        case SDL_SCANCODE_COMMA: return 188;
        case SDL_SCANCODE_MINUS: return 189;
        case SDL_SCANCODE_PERIOD: return 190;
        case SDL_SCANCODE_SLASH: return 191;
        case SDL_SCANCODE_GRAVE: return 192;
        case SDL_SCANCODE_LEFTBRACKET: return 219;
        case SDL_SCANCODE_BACKSLASH: return 220;
        case SDL_SCANCODE_RIGHTBRACKET: return 221;
        case SDL_SCANCODE_APOSTROPHE: return 222;
        default: break;
    }
    // A key without a known position: its ASCII letter or digit, if it has one.
    if (sym >= 'a' && sym <= 'z') return unsigned(sym - 'a' + 'A');
    if (sym >= '0' && sym <= '9') return unsigned(sym);
    return 0;
}

unsigned KeyMap::charCode(SDL_Keycode sym, Uint16 mod) {
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_ESCAPE: return 27;
        case SDLK_DELETE: return 127;
        default: break;
    }
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return unsigned('1' + (sym - SDLK_KP_1));
    if (sym == SDLK_KP_0) return '0';
    // These type nothing: keys marked with the scancode bit, control codes, values past Unicode,
    // and DEL. Ruling out 0 here also keeps strchr below from matching the table's terminator.
    if (sym & SDLK_SCANCODE_MASK || sym < 0x20 || sym >= 0x110000 || sym == 0x7f) return 0;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    if (sym < 0x80 && !(sym >= 'a' && sym <= 'z')) {
        // Shifted digits and punctuation as on the common US layout; the typed text itself arrives as
        // text input, which knows the real layout.
        static const char plain[] = "1234567890-=[]\\;',./`";
        static const char shifted[] = "!@#$%^&*()_+{}|:\"<>?~";
        // Both tables are in the same order, so the position found in plain picks the shifted
        // character: Shift with '2' finds index 1 and returns '@'.
        if (shift)
            if (const char* p = std::strchr(plain, char(sym))) return unsigned(char(shifted[p - plain]));
        return unsigned(sym);
    }
    // Shift and Caps Lock cancel each other: either one alone upper-cases, and both together leave
    // the letter small.
    const bool upper = shift != ((mod & KMOD_CAPS) != 0);
    if (!upper) return unsigned(sym);
    if (sym > 0xffff) return unsigned(sym);
    // Upper-cases through the string helpers. A capital that is not a single UTF-16 unit keeps the
    // key's own code.
    std::u16string up = str::toU16(str::toUpperCase(str::fromU16(std::u16string(1, char16_t(sym)))));
    return up.size() == 1 ? unsigned(up[0]) : unsigned(sym);
}

}  // namespace rt
