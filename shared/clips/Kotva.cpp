#include "shared/clips/Kotva.h"

namespace lark {

Kotva::Kotva() : rt::MovieClip("Kotva") {}

RT_SYMBOL(Kotva);

}  // namespace lark
