// Symbol `_chqeg_VGAME_hg_1846`: game 96, "X-MAS QUIZ": fifteen Christmas questions against one 240-second clock; a
// right answer (25 points) moves on by itself and the seconds left are added after the last question. The quiz
// engine (ThemedQuiz) with the game's row of ThemedQuizSettings.
#pragma once

#include "games/trivia/ThemedQuiz.h"

namespace lark {

class ChristmasQuiz : public ThemedQuiz {
public:
    ChristmasQuiz();
};

}  // namespace lark
