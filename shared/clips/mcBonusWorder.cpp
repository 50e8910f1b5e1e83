#include "shared/clips/mcBonusWorder.h"

namespace lark {

mcBonusWorder::mcBonusWorder() : rt::MovieClip("mcBonusWorder") {}

RT_SYMBOL(mcBonusWorder);

}  // namespace lark
