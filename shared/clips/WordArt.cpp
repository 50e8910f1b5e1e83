// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/WordArt.h"

namespace lark {

WordArt::WordArt() : rt::MovieClip("WordArt") {}

RT_SYMBOL(WordArt);

}  // namespace lark
