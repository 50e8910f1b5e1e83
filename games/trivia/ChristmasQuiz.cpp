/*
 * Registers game 96's symbol and builds the quiz engine from its settings.
 */
#include "games/trivia/ChristmasQuiz.h"

namespace lark {

RT_SYMBOL_AS(ChristmasQuiz, "_chqeg_VGAME_hg_1846");

ChristmasQuiz::ChristmasQuiz() : ThemedQuiz(ThemedQuizSettings::forGame(96)) {}

}  // namespace lark
