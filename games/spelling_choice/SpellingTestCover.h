// Symbol `Symbol6copy6_609`: game 14's cover (`blocker`) over the question panels. On its frame 1 it covers
// them all and shows the seconds left (`tf_limit`); one tap hides the word (the game's `tf_word` invisible,
// `hidden` on its frame 2) and opens question 1 (frame 2). The game moves it on to frames 3 and 4 as
// questions 1 and 2 are answered; a second tap in the same word does nothing.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingTestCover : public rt::MovieClip {
public:
    enum Frame { kCovering = 1, kQuestion1 = 2, kQuestion2 = 3, kQuestion3 = 4 };

    SpellingTestCover();

    rt::TextFieldPtr tf_limit() const { return child<rt::TextField>("tf_limit"); }

    void waitForTap();  // frame 1
    void showO(rt::Event* e = nullptr);
};

}  // namespace lark
