// The central mark `tick` of the themed quizzes (one class for the marks of games 112, 111, 101, 96, 92, 76
// and 64; their symbols name it in the document). It rests on frame 1; played from frame 2 it runs the
// right-answer animation up to frame 19, played from its label "wrong" the wrong-answer animation up to frame
// 36, and each run ends back on frame 1. A new play cuts a run short: the last answer's run is the one seen.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class QuizResultMark : public rt::MovieClip {
public:
    enum Frame { kIdle = 1, kRightRun = 2, kRightRunEnd = 19, kWrongRunEnd = 36 };

    QuizResultMark();

    void rest();  // back to the idle frame, stopped
};

}  // namespace lark
