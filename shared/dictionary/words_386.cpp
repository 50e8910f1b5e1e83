/*
 * Registers symbol `words_386`, a Words1Holder under its own name.
 */
#include "shared/dictionary/words_386.h"

namespace lark {

words_386::words_386() : Words1Holder("words_386") {}

RT_SYMBOL(words_386);

}  // namespace lark
