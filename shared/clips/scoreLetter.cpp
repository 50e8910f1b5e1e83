#include "shared/clips/scoreLetter.h"

namespace lark {

scoreLetter::scoreLetter() : rt::MovieClip("scoreLetter") {}

RT_SYMBOL(scoreLetter);

}  // namespace lark
