/*
 * Only registers the level-failed panel's symbol; its behaviour comes from
 * SpellingFastResultPanel.
 */
#include "games/spelling_judgement/SpellingFastLevelFailedPanel.h"

namespace lark {

RT_SYMBOL_AS(SpellingFastLevelFailedPanel, "g59_Symbol4copy_1210");

}  // namespace lark
