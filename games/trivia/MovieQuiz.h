// Symbol `_chqeg_VGAME_hg_mg_1909`: game 101, "MOVIE QUIZ": twenty questions on popular films against one 240-second
// clock; a right answer (20 points) moves on by itself and the seconds left are added after the last question. The
// quiz engine (ThemedQuiz) with the game's row of ThemedQuizSettings.
#pragma once

#include "games/trivia/ThemedQuiz.h"

namespace lark {

class MovieQuiz : public ThemedQuiz {
public:
    MovieQuiz();
};

}  // namespace lark
