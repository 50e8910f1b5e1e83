#include "shared/clips/Word.h"

namespace lark {

Word::Word() : rt::MovieClip("Word") {}

RT_SYMBOL(Word);

}  // namespace lark
