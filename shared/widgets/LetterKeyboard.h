// Symbol `letters_630`: the on-screen keyboard of the letters A to Z, a child of a game clip (the host, its
// parent). It labels its keys, takes their order from the host's `keyboard` and hands every key press (mouse
// down) to the host's `typeChar`, with the key as the event's target: the key carries its upper-case letter
// in its property `letter`. Frame 1 is a board of keys `letter1`..`letter26` (label `tf_letter`):
// alphabetical, or QWERTY when `keyboard` is 2. With `keyboard` 3 the clip moves on to frame 2, a QWERTY
// board of keys `btn2`..`btn27` (label `key`); `btn0` and `btn1` on that board are left as the document
// made them.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class LetterKeyboard : public rt::MovieClip {
public:
    enum Frame { kLetterBoard = 1, kQwertyBoard = 2 };
    // The host's `keyboard` values that change the board; any other value gives the alphabetical first board.
    enum Layout { kQwertyFirstBoard = 2, kQwertySecondBoard = 3 };
    static constexpr const char* ALPHABETICAL = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr const char* QWERTY = "QWERTYUIOPASDFGHJKLZXCVBNM";

    LetterKeyboard();

    rt::Value letters;  // Array of 26 one-letter strings, in key order (read by name as `letters`)
    rt::Value i;        // loop counter of the first board's wiring (read by name as `i`)
    rt::Value k;        // loop counter of the second board's wiring (read by name as `k`)

    // Labels and wires the keys `letter1`..`letter26` in the host's order, then stays, or moves on to the
    // QWERTY board when the host asks for it.
    void wireLetterBoard();
    // Labels and wires the keys `btn2`..`btn27` in QWERTY order.
    void wireQwertyBoard();

private:
    static rt::Value order(const char* letters);
    // Labels and wires one key.
    void wireKey(const std::string& keyName, const char* labelName, const rt::Value& letter);
};

}  // namespace lark
