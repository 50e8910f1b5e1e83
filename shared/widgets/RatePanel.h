// The rate panel, shown as the root's `dialog` by the result screen. Frame 1 asks (`btnRate`, `btnLater`);
// Rate opens the store's review page through the root's `rate` and turns to frame 2 (`btnClose`). Later and
// Close move the root's `dialog` out of sight (x = 3000). The buttons act on release.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class bc_extra_2098 : public rt::MovieClip {
public:
    static constexpr double OFF_STAGE_X = 3000;

    bc_extra_2098();

    void frame1();
    void frame2();
    void rateMe(rt::Event* e = nullptr);
    void closeMe(rt::Event* e = nullptr);

    std::string className() const override { return "bc_extra_2098"; }
};

}  // namespace lark
