/*
 * Checks that KeyMap turns an SDL key into two codes: keyCode from the symbol and scancode,
 * charCode from the symbol and the modifier state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/window/KeyMap.h"

namespace rt {
namespace {

TEST(KeyMap, KeysBecomeKeyCodesAndCharacterCodes) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scan;
        Uint16 mod;
        unsigned keyCode, charCode;
    };
    // Shift or Caps Lock alone gives upper case and both together give lower case again; shift on
    // 1 gives '!'; arrows, shift and F1 give charCode 0; delete is keyCode 46 but charCode 127;
    // keypad 5 is keyCode 101.
    const std::vector<Case> cases = {
        {SDLK_a, SDL_SCANCODE_A, KMOD_NONE, 65, 'a'},
        {SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, 65, 'A'},
        {SDLK_z, SDL_SCANCODE_Z, KMOD_CAPS, 90, 'Z'},
        {SDLK_z, SDL_SCANCODE_Z, KMOD_CAPS | KMOD_RSHIFT, 90, 'z'},
        {SDLK_0, SDL_SCANCODE_0, KMOD_NONE, 48, '0'},
        {SDLK_1, SDL_SCANCODE_1, KMOD_LSHIFT, 49, '!'},
        {SDLK_9, SDL_SCANCODE_9, KMOD_NONE, 57, '9'},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, 13, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, 13, 13},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 8, 8},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, 32, 32},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, 27, 27},
        {SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, 9, 9},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, 46, 127},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, 37, 0},
        {SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, 38, 0},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, 39, 0},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, 40, 0},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, 16, 0},
        {SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, 112, 0},
        {SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NONE, 101, '5'},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, KMOD_NONE, 188, ','},
        // A Cyrillic layout: the key keeps its position's code, the character is the letter typed.
        {0x444, SDL_SCANCODE_A, KMOD_NONE, 65, 0x444},
        {0x444, SDL_SCANCODE_A, KMOD_LSHIFT, 65, 0x424},
        {0x3c9, SDL_SCANCODE_V, KMOD_CAPS, 86, 0x3a9},
    };
    // keyCode never sees the modifiers and charCode never sees the scancode, so in the layout rows
    // keyCode follows the physical key (SDL_SCANCODE_A gives 65 whatever the symbol) while
    // charCode follows the symbol.
    for (const auto& c : cases) {
        EXPECT_EQ(KeyMap::keyCode(c.sym, c.scan), c.keyCode) << c.sym;
        EXPECT_EQ(KeyMap::charCode(c.sym, c.mod), c.charCode) << c.sym;
    }
}

}  // namespace
}  // namespace rt
