/*
 * Registers game 45's symbol and builds the quiz engine from its settings.
 */
#include "games/trivia/IdiomsQuiz.h"

namespace lark {

RT_SYMBOL_AS(IdiomsQuiz, "g45_968");

IdiomsQuiz::IdiomsQuiz() : ThemedQuiz(ThemedQuizSettings::forGame(45)) {}

}  // namespace lark
