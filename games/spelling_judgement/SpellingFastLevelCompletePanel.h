// Symbol `g59_Symbol4_1205`: game 58's level-complete panel, the game's `mcLevel`: its next button goes to the
// game's "next" (the level after). Its child `mcSaved` is the saved-level notice the game plays.
#pragma once

#include "games/spelling_judgement/SpellingFastResultPanel.h"

namespace lark {

class SpellingFastLevelCompletePanel : public SpellingFastResultPanel {
public:
    SpellingFastLevelCompletePanel() : SpellingFastResultPanel("next") {}
    // The saved-level notice: it plays from the game's kNoticeSavedFrame, or from "failed".
    rt::MovieClipPtr mcSaved() const { return child<rt::MovieClip>("mcSaved"); }
};

}  // namespace lark
