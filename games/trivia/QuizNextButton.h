// The next button `btnNext` of games 111 and 112 (symbols `Symbol1_cap_2026` and `thanks_2041` name this
// class in the document). Frame 1 moves on to the next question; frame 2, which the game shows on its last
// question, finishes the game. Its face `btnT` (on frame 2) shows its own frame 2 in relax mode, where
// finishing leads back to the menu instead of the result screen.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class QuizNextButton : public rt::MovieClip {
public:
    enum Frame { kNextQuestion = 1, kFinish = 2 };
    enum FaceFrame { kFaceResult = 1, kFaceMenu = 2 };

    QuizNextButton();

    rt::MovieClipPtr btnT() const { return child<rt::MovieClip>("btnT"); }

    // Entering frame 2: the relax-mode face when the root reports relax mode.
    void showFinishFace();
};

}  // namespace lark
