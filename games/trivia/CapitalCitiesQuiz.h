// Symbol `_chqeg_VGAME_hg_mg_cap_2010`: game 111, "CAPITAL CITIES": fifteen countries, each shown alone with three
// cities to pick its capital from, a 30-second clock per question and the next button; the lives left at the end are
// worth 20 points each. The quiz engine (ThemedQuiz) with the game's row of ThemedQuizSettings.
#pragma once

#include "games/trivia/ThemedQuiz.h"

namespace lark {

class CapitalCitiesQuiz : public ThemedQuiz {
public:
    CapitalCitiesQuiz();
};

}  // namespace lark
