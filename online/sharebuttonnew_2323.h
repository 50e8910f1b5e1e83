// A share button, the leaderboard panel's, about the score to submit: a press shares a message naming the score.
#pragma once

#include "runtime/timeline/MovieClip.h"

namespace lark {

class sharebuttonnew_2323 : public rt::MovieClip {
public:
    sharebuttonnew_2323();
    void frame1();
    void share(rt::Event* e = nullptr);
    std::string className() const override { return "sharebuttonnew_2323"; }
};

}  // namespace lark
