// Symbol `sharebuttonnew_2323`: the leaderboard panel's share button: a press shares a message naming the score
// to submit (its parent's `score`).
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class LeaderboardShareButton : public rt::MovieClip {
public:
    LeaderboardShareButton();

    // The score is read at the moment of the press; nothing is remembered between presses.
    void share(rt::Event* e = nullptr);
};

}  // namespace lark
