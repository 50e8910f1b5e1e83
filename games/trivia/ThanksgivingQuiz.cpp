/*
 * Runs the themed quiz engine with the settings row of game 112.
 */
#include "games/trivia/ThanksgivingQuiz.h"

namespace lark {

RT_SYMBOL_AS(ThanksgivingQuiz, "_chqeg_VGAME_hg_mg_capthanks_2028");

ThanksgivingQuiz::ThanksgivingQuiz() : ThemedQuiz(ThemedQuizSettings::forGame(112)) {}

}  // namespace lark
