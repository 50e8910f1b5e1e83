#include "shared/clips/Balloon.h"

namespace lark {

Balloon::Balloon() : rt::MovieClip("Balloon") {}

RT_SYMBOL(Balloon);

}  // namespace lark
