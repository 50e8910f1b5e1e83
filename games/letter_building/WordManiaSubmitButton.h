// Symbol `Symbol3copy_492`: game 10's submit button `btnSubmit`. Frame 1 rests (no accepted word); on frame 2
// (an accepted word) its child `info` shows frame 2 when the word was booked before, else frame 1.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordManiaSubmitButton : public rt::MovieClip {
public:
    WordManiaSubmitButton();

    rt::MovieClipPtr info() const { return child<rt::MovieClip>("info"); }

    void showInfo();
};

}  // namespace lark
