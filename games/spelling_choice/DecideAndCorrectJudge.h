// Symbol `Symbol2copy21_618`: game 15's judge (`mcGuess`). Its intro (frames 1 to 36) plays once as the game
// starts and ends by starting the game. "restart" (frame 38) shows the game's `guess` and arms Yes (`num` 1)
// and No (`num` 0) to the game's checkCorrect on release; the judge then plays on to frame 40, which rests it
// on "guess" (frame 39), so the next entry's "restart" enters frame 38 afresh. "hide" (frame 37) shows
// neither the spelling nor the buttons while the player corrects.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class DecideAndCorrectJudge : public rt::MovieClip {
public:
    enum Frame { kIntroEnd = 36, kHide = 37, kRestart = 38, kGuess = 39, kBackToGuess = 40 };

    DecideAndCorrectJudge();

    rt::MovieClipPtr btnYes() const { return child<rt::MovieClip>("btnYes"); }
    rt::MovieClipPtr btnNo() const { return child<rt::MovieClip>("btnNo"); }
    rt::TextFieldPtr tf_word() const { return child<rt::TextField>("tf_word"); }

    void startAfterIntro();   // frame 36
    void showGuess();         // frame 38
    void restOnGuess();       // frame 40
};

}  // namespace lark
