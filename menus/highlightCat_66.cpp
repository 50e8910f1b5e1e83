/*
 * Holds the chosen-category highlight still on its first frame.
 */
#include "menus/highlightCat_66.h"

namespace lark {

RT_SYMBOL(highlightCat_66);

highlightCat_66::highlightCat_66() { addFrameScript(1, [this] { stop(); }); }

}  // namespace lark
