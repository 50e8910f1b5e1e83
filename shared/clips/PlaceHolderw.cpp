#include "shared/clips/PlaceHolderw.h"

namespace lark {

PlaceHolderw::PlaceHolderw() : rt::MovieClip("PlaceHolderw") {}

RT_SYMBOL(PlaceHolderw);

}  // namespace lark
