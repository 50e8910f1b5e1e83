// Symbol `Symbol212_2090`: the result screen's share button: a press shares a message naming the score the
// screen shows (its parent's `tf_score`).
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class ResultShareButton : public rt::MovieClip {
public:
    ResultShareButton();

    // The score is read at the moment of the press; nothing is remembered between presses.
    void share(rt::Event* e = nullptr);
};

}  // namespace lark
