#include "shared/dictionary/words_worder_1417.h"

namespace lark {

// Registers symbol `words_worder_1417`, a Words1Holder under its own name.
words_worder_1417::words_worder_1417() : Words1Holder("words_worder_1417") {}

RT_SYMBOL(words_worder_1417);

}  // namespace lark
