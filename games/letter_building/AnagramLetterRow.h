// Symbol `_43_letters_919`: the row of seven letter tiles of game 43 (`keyB`), children `letter1` to
// `letter7`, each with a text field `tf_letter` that shows the placeholder "<" until a letter is laid on it.
// `initLetters(word)` lays the shown word on the tiles, one letter each, sends presses on them to the game's
// `writeLetter`, marks each tile usable once (`used`, `origUsed` 1, alpha 1), pushes each tile's x onto the
// game's `positions` and hides the tiles left showing "<".
#pragma once

#include <string>

#include "runtime/timeline/MovieClip.h"

namespace lark {

class AnagramLetterRow : public rt::MovieClip {
public:
    static constexpr const char* kPlaceholder = "<";

    AnagramLetterRow();

    rt::MovieClipPtr letter(int n) const { return child<rt::MovieClip>("letter" + std::to_string(n)); }

    rt::Value letters;  // the 26 letters in keyboard order (frame 1); the game uses neither field
    double current = 0;

    void initLetters(const std::string& word);
};

}  // namespace lark
