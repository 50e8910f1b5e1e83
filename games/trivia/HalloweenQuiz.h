// Symbol `eg_VGAME_hg_1783`: game 92, "HALLOWEEN QUIZ": twelve Halloween questions against one 240-second clock; a
// right answer (25 points) moves on by itself and the seconds left are added after the last question. The quiz
// engine (ThemedQuiz) with the game's row of ThemedQuizSettings.
#pragma once

#include "games/trivia/ThemedQuiz.h"

namespace lark {

class HalloweenQuiz : public ThemedQuiz {
public:
    HalloweenQuiz();
};

}  // namespace lark
