// Symbol `g45_968`: game 45, "IDIOMS": seven idioms, each with three meanings to pick from (its own and those of the
// next two rows of the shuffled bank) and a 90-second clock; a right answer earns the seconds left, a wrongly tapped
// meaning flies off the screen and costs 10 points and a life. The quiz engine (ThemedQuiz) with the game's row of
// ThemedQuizSettings.
#pragma once

#include "games/trivia/ThemedQuiz.h"

namespace lark {

class IdiomsQuiz : public ThemedQuiz {
public:
    IdiomsQuiz();
};

}  // namespace lark
