// Symbol `g59_Symbol4copy_1210`: game 58's level-failed panel, the game's `mcFail`: its next button goes to
// the game's "repeat" (the same level again, from the score it began with).
#pragma once

#include "games/spelling_judgement/SpellingFastResultPanel.h"

namespace lark {

class SpellingFastLevelFailedPanel : public SpellingFastResultPanel {
public:
    SpellingFastLevelFailedPanel() : SpellingFastResultPanel("repeat") {}
};

}  // namespace lark
