#include "shared/clips/mcPoint.h"

namespace lark {

mcPoint::mcPoint() : rt::MovieClip("mcPoint") {}

RT_SYMBOL(mcPoint);

}  // namespace lark
