#include "shared/clips/starJungle.h"

namespace lark {

starJungle::starJungle() : rt::MovieClip("starJungle") {}

RT_SYMBOL(starJungle);

}  // namespace lark
