#include "shared/clips/WordArt.h"

namespace lark {

WordArt::WordArt() : rt::MovieClip("WordArt") {}

RT_SYMBOL(WordArt);

}  // namespace lark
