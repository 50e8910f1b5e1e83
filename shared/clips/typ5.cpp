#include "shared/clips/typ5.h"

namespace lark {

typ5::typ5() : rt::MovieClip("typ5") {}

RT_SYMBOL(typ5);

}  // namespace lark
