// Game 58's level-complete panel, the game's `mcLevel`: the next-level button goes to the game's "next"
// (the level after). Its child `mcSaved` is the saved-level notice the game plays.
#pragma once

#include <string>

#include "games/spelling_judgement/SpellingFastPanel.h"

namespace lark {

class g59_Symbol4_1205 : public SpellingFastPanel {
public:
    g59_Symbol4_1205() : SpellingFastPanel("g59_Symbol4_1205", "next") {}
    std::string className() const override { return "g59_Symbol4_1205"; }
};

}  // namespace lark
