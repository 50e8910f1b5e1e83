// Translates SDL keys into the key codes and character codes the games listen for.
#pragma once

#include <SDL.h>

namespace rt {

class KeyMap {
public:
    // The platform key code of a physical key: letters 65-90 and digits 48-57 by position (so they work
    // on any keyboard layout), Enter 13, Backspace 8, Tab 9, Escape 27, Space 32, arrows 37-40, ...; 0 for
    // keys the games cannot name.
    static unsigned keyCode(SDL_Keycode sym, SDL_Scancode scancode);
    // The character the key types with these modifiers (Enter 13, Backspace 8, letters of any script
    // upper-cased with Shift or Caps Lock), 0 for keys that type nothing.
    static unsigned charCode(SDL_Keycode sym, Uint16 mod);
};

}  // namespace rt
