/*
 * Banner clip that halts on frame 1 and returns there after each notice ends.
 */
#include "games/letter_building/WordTowerBanner.h"

namespace lark {

RT_SYMBOL_AS(WordTowerBanner, "_53_Symbol146_1093");

WordTowerBanner::WordTowerBanner() {
    addFrameScript(1, [this] { stop(); });
    for (int end : {32, 58, 82}) addFrameScript(end, [this] { gotoAndStop(rt::Value(1)); });
}

}  // namespace lark
