// Symbol `homewor_Symbol9_93`: the challenges panel's info clip `mcInfo`: the welcome page (label "welcome",
// shown until closed once), the help page, and the "complete" and "failed" banners the shell plays after a
// challenge; each banner hides the clip at its end.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class ChallengeInfoClip : public rt::MovieClip {
public:
    ChallengeInfoClip();

    // "complete" plays from kCompleteStart to kCompleteEnd, "failed" on to kFailedEnd.
    enum Frame { kWelcome = 1, kHelp = 2, kCompleteStart = 3, kCompleteEnd = 46, kFailedEnd = 90 };
    enum StarFrame { kStarLit = 2 };

    rt::DisplayObjectPtr btnExit() const { return getChildByName("btnExit"); }
    rt::DisplayObjectPtr btnClose() const { return getChildByName("btnClose"); }

    // The press of the panel's `btnHelp`: shows the help page.
    void openMe(rt::Event* e);
    void close(rt::Event* e);

private:
    void armClose(const rt::DisplayObjectPtr& button);
    void showWelcome();
    void showHelp();
    void lightStars();
    void bannerEnd();
};

}  // namespace lark
