/*
 * Registered as `Symbol58_288`. The clip stops on frame 1, and on reaching frame 34 or 70 it
 * returns there and stops.
 */
#include "menus/TwoPartHelpAnimation.h"

namespace lark {

RT_SYMBOL_AS(TwoPartHelpAnimation, "Symbol58_288");

TwoPartHelpAnimation::TwoPartHelpAnimation() {
    addFrameScript(kResting, [this] { stop(); });
    for (int end : {kFirstPartEnd, kSecondPartEnd}) addFrameScript(end, [this] { gotoAndStop(rt::Value(kResting)); });
}

}  // namespace lark
