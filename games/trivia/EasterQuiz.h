// Symbol `eg_VGAME_1476`: game 76, "EASTER QUIZ": twelve Easter questions against one 300-second clock; a right
// answer (25 points) moves on by itself and the seconds left are added after the last question. The quiz engine
// (ThemedQuiz) with the game's row of ThemedQuizSettings.
#pragma once

#include "games/trivia/ThemedQuiz.h"

namespace lark {

class EasterQuiz : public ThemedQuiz {
public:
    EasterQuiz();
};

}  // namespace lark
