// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/PlaceHolderw.h"

namespace lark {

PlaceHolderw::PlaceHolderw() : rt::MovieClip("PlaceHolderw") {}

RT_SYMBOL(PlaceHolderw);

}  // namespace lark
