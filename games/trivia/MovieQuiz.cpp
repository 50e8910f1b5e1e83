/*
 * Registers game 101's symbol and builds the quiz engine from its settings.
 */
#include "games/trivia/MovieQuiz.h"

namespace lark {

RT_SYMBOL_AS(MovieQuiz, "_chqeg_VGAME_hg_mg_1909");

MovieQuiz::MovieQuiz() : ThemedQuiz(ThemedQuizSettings::forGame(101)) {}

}  // namespace lark
