#include "shared/clips/ThumbHolder.h"

namespace lark {

ThumbHolder::ThumbHolder() : rt::MovieClip("ThumbHolder") {}

RT_SYMBOL(ThumbHolder);

}  // namespace lark
