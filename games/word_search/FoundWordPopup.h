// Symbol `Symbol9_ftw_1526`: game 78's `mcEfekt`, the found-word popup. It rests on frame 1; the game plays it
// from frame 2 after each found word, frame 2 writes the game's `foundW` into `c.tf`, and frame 20 sends it
// back to rest. A word found while it plays starts it again with the new word.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class FoundWordPopup : public rt::MovieClip {
public:
    FoundWordPopup();

    enum Frame { kRest = 1, kShow = 2, kEnd = 20 };
    rt::TextFieldPtr wordField() const;  // c.tf

    void showWord();
};

}  // namespace lark
