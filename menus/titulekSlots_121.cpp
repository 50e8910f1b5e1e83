/*
 * Holds the favourites title still on its first frame.
 */
#include "menus/titulekSlots_121.h"

namespace lark {

RT_SYMBOL(titulekSlots_121);

titulekSlots_121::titulekSlots_121() { addFrameScript(1, [this] { stop(); }); }

}  // namespace lark
