// The help clip, the root's `mcHelp` on the "howto" frame: one page per game number. Most pages are plain
// help text; the pages of the games that come in variants carry a mode chooser (one play button, best
// line and leaderboard button per variant, progress buttons on some), and the pages of THE HEARTS, 4 DOTS
// and COLONIES carry the colour-blind switch (`btnColor`: frame 1 on, frame 2 off).
#pragma once

#include <string>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class helps_202 : public rt::MovieClip {
public:
    helps_202();

    void frame25();
    void frame26();
    void frame27();
    void frame34();
    void frame40();
    void frame55();
    void frame65();
    void frame70();
    void frame94();
    void frame106();
    void frame118();

    void initButtons();       // 25 to 27
    void initMode(rt::MouseEvent& e);
    void initButtons3();      // 28 to 30
    void initButtons4();      // 31 to 33
    void setColor(rt::MouseEvent& e);
    void initButtons5();      // 55 to 57
    void initButtons6();      // 65 and 66
    void initButtonsChamp();  // 70 to 75, play buttons `b70` to `b75`, best lines without the label
    void initButtonsWC();     // 94 and 95
    void initButtonsWD();     // 106 and 107
    void initButtonsPex();    // 118 to 123

    std::string className() const override { return "helps_202"; }

private:
    void wireVariants(int first, int last, const std::string& playPrefix, bool bestLabel);
    // The colour-blind switch of pages 27, 34 and 40; pages 34 and 40 also wire their own start button.
    void initColorSwitch(bool withStart);
};

}  // namespace lark
