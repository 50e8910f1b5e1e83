#include "shared/clips/star.h"

namespace lark {

star::star() : rt::MovieClip("star") {}

RT_SYMBOL(star);

}  // namespace lark
