// Symbol `bc_extra_2098`: the rate panel, shown as the root's `dialog` by the result screen. Frame 1 asks
// (`btnRate`, `btnLater`); Rate opens the store's review page through the root's `rate` and turns to frame 2
// (`btnClose`). Later and Close move the root's `dialog` out of sight (x = 3000). The buttons act on release.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class RatePanel : public rt::MovieClip {
public:
    enum Frame { kQuestion = 1, kThanks = 2 };
    static constexpr double OFF_STAGE_X = 3000;

    RatePanel();

    rt::MovieClipPtr btnRate() const { return child<rt::MovieClip>("btnRate"); }    // on the question
    rt::MovieClipPtr btnLater() const { return child<rt::MovieClip>("btnLater"); }  // on the question
    rt::MovieClipPtr btnClose() const { return child<rt::MovieClip>("btnClose"); }  // on the thanks

    // Wires Later and Rate, and rests on the question.
    void wireQuestion();
    // Wires Close on the thank-you page.
    void wireThanks();
    void rateMe(rt::Event* e = nullptr);
    void closeMe(rt::Event* e = nullptr);
};

}  // namespace lark
