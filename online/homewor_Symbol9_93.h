// The challenges panel's info clip `mcInfo`: the welcome page (label "welcome", shown until closed once),
// the help page (frame 2), and the "complete" and "failed" banners the shell plays after a challenge.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class homewor_Symbol9_93 : public rt::MovieClip {
public:
    homewor_Symbol9_93();

    void openMe(rt::Event* e);
    void close(rt::Event* e);

    std::string className() const override { return "homewor_Symbol9_93"; }

private:
    void frame1();
    void frame2();
    void frame3();
    void bannerEnd();
};

}  // namespace lark
