// Symbol `helps_202`: the help clip, the root's `mcHelp` on the "howto" frame: one page per game number.
// Most pages are plain help text; the pages of the games that come in variants carry a mode chooser (one
// play button, best line and leaderboard button per variant, progress buttons on some), and the pages of
// THE HEARTS, 4 DOTS and COLONIES carry the colour-blind switch `btnColor`.
#pragma once

#include <string>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class HelpPages : public rt::MovieClip {
public:
    HelpPages();

    // The pages with a set-up script. A chooser page is the page of its family's first variant, except
    // ANTONYMS and THE HEARTS, whose choosers are pages 26 and 27.
    enum Page {
        kSynonyms = 25,
        kAntonyms = 26,
        kHearts = 27,
        kFourDots = 34,
        kColonies = 40,
        kWordChess = 55,
        kHiddenWord = 65,
        kChampion = 70,
        kWordsAndCards = 94,
        kFlickRacer = 106,
        kMemoryGame = 118,
    };
    // The colour-blind switch: on (colours marked for colour-blind players) or off; the main store's
    // `colorblind` holds the same numbers.
    enum ColourSwitchFrame { kColourBlindOn = 1, kColourBlindOff = 2 };

    rt::MovieClipPtr btnColor() const { return child<rt::MovieClip>("btnColor"); }
    rt::DisplayObjectPtr btnStart() const { return getChildByName("btnStart"); }

    // Arms the play buttons `<playPrefix>first` .. `<playPrefix>last` of a chooser page, fills their best
    // lines ("YOUR BEST: " first when `bestLabel`) and arms their leaderboard buttons.
    void setUpModeChooser(int first, int last, const std::string& playPrefix, bool bestLabel);
    // A play button's press: the root plays that variant.
    void startVariant(rt::MouseEvent& e);
    // The colour-blind switch of pages 27, 34 and 40; pages 34 and 40 also arm their own start button.
    void setUpColourSwitch(bool withStart);
    void switchColourBlind(rt::MouseEvent& e);
};

}  // namespace lark
