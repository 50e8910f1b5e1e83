// Game 58's level-failed panel, the game's `mcFail`: the next button goes to the game's "repeat" (the same
// level again, from the score it began with).
#pragma once

#include <string>

#include "games/spelling_judgement/SpellingFastPanel.h"

namespace lark {

class g59_Symbol4copy_1210 : public SpellingFastPanel {
public:
    g59_Symbol4copy_1210() : SpellingFastPanel("g59_Symbol4copy_1210", "repeat") {}
    std::string className() const override { return "g59_Symbol4copy_1210"; }
};

}  // namespace lark
