/*
 * Holds the screenshot gallery on its first picture until moved to another frame.
 */
#include "menus/mcScreenshots_105.h"

namespace lark {

RT_SYMBOL(mcScreenshots_105);

mcScreenshots_105::mcScreenshots_105() { addFrameScript(1, [this] { stop(); }); }

}  // namespace lark
