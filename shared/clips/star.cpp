// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/star.h"

namespace lark {

star::star() : rt::MovieClip("star") {}

RT_SYMBOL(star);

}  // namespace lark
