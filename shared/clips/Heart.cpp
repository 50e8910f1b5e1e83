#include "shared/clips/Heart.h"

namespace lark {

Heart::Heart() : rt::MovieClip("Heart") {}

RT_SYMBOL(Heart);

}  // namespace lark
