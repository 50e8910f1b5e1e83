// Symbol `G64_VGAME_1328`: game 64, "VALENTINE'S QUIZ": twelve Valentine's Day questions against one 180-second
// clock; a right answer (25 points) moves on by itself and the seconds left are added after the last question. The
// quiz engine (ThemedQuiz) with the game's row of ThemedQuizSettings.
#pragma once

#include "games/trivia/ThemedQuiz.h"

namespace lark {

class ValentinesQuiz : public ThemedQuiz {
public:
    ValentinesQuiz();
};

}  // namespace lark
