// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/ThumbHolder.h"

namespace lark {

ThumbHolder::ThumbHolder() : rt::MovieClip("ThumbHolder") {}

RT_SYMBOL(ThumbHolder);

}  // namespace lark
