/*
 * Registers game 92's symbol and builds the quiz engine from its settings.
 */
#include "games/trivia/HalloweenQuiz.h"

namespace lark {

RT_SYMBOL_AS(HalloweenQuiz, "eg_VGAME_hg_1783");

HalloweenQuiz::HalloweenQuiz() : ThemedQuiz(ThemedQuizSettings::forGame(92)) {}

}  // namespace lark
