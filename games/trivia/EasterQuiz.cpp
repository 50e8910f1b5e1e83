/*
 * Registers game 76's symbol and builds the quiz engine from its settings.
 */
#include "games/trivia/EasterQuiz.h"

namespace lark {

RT_SYMBOL_AS(EasterQuiz, "eg_VGAME_1476");

EasterQuiz::EasterQuiz() : ThemedQuiz(ThemedQuizSettings::forGame(76)) {}

}  // namespace lark
