/*
 * Registers game 111's symbol and builds the quiz engine from that game's settings row.
 */
#include "games/trivia/CapitalCitiesQuiz.h"

namespace lark {

RT_SYMBOL_AS(CapitalCitiesQuiz, "_chqeg_VGAME_hg_mg_cap_2010");

CapitalCitiesQuiz::CapitalCitiesQuiz() : ThemedQuiz(ThemedQuizSettings::forGame(111)) {}

}  // namespace lark
