#include "shared/clips/Exploze.h"

namespace lark {

Exploze::Exploze() : rt::MovieClip("Exploze") {}

RT_SYMBOL(Exploze);

}  // namespace lark
