/*
 * Only registers the level-complete panel's symbol; its behaviour comes from
 * SpellingFastResultPanel.
 */
#include "games/spelling_judgement/SpellingFastLevelCompletePanel.h"

namespace lark {

RT_SYMBOL_AS(SpellingFastLevelCompletePanel, "g59_Symbol4_1205");

}  // namespace lark
