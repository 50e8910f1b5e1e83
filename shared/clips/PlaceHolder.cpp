#include "shared/clips/PlaceHolder.h"

namespace lark {

PlaceHolder::PlaceHolder() : rt::MovieClip("PlaceHolder") {}

RT_SYMBOL(PlaceHolder);

}  // namespace lark
