// Symbol `_chqeg_VGAME_hg_mg_capthanks_2028`: game 112, "THANKSGIVING QUIZ": twelve questions on Thanksgiving, each
// with its own 45-second clock and the next button; the lives left at the end are worth 20 points each. The quiz
// engine (ThemedQuiz) with the game's row of ThemedQuizSettings.
#pragma once

#include "games/trivia/ThemedQuiz.h"

namespace lark {

class ThanksgivingQuiz : public ThemedQuiz {
public:
    ThanksgivingQuiz();
};

}  // namespace lark
