// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/PlaceHolder.h"

namespace lark {

PlaceHolder::PlaceHolder() : rt::MovieClip("PlaceHolder") {}

RT_SYMBOL(PlaceHolder);

}  // namespace lark
