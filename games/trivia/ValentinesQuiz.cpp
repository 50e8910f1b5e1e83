/*
 * Registers the Valentine's quiz symbol and hands the engine row 64.
 */
#include "games/trivia/ValentinesQuiz.h"

namespace lark {

RT_SYMBOL_AS(ValentinesQuiz, "G64_VGAME_1328");

ValentinesQuiz::ValentinesQuiz() : ThemedQuiz(ThemedQuizSettings::forGame(64)) {}

}  // namespace lark
