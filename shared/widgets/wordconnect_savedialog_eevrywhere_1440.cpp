/*
 * Registers the words-everywhere symbol; its behaviour is the inherited dialog's.
 */
#include "shared/widgets/wordconnect_savedialog_eevrywhere_1440.h"

namespace lark {

RT_SYMBOL(wordconnect_savedialog_eevrywhere_1440);

}  // namespace lark
