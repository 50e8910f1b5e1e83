/*
 * Declares AlertNotice as symbol easdadsad_98; its constructor hooks both of its frame scripts.
 */
#include "shared/stageclips/AlertNotice.h"

namespace lark {

RT_SYMBOL_AS(AlertNotice, "easdadsad_98");

AlertNotice::AlertNotice() {
    addFrameScript(kHidden, [this] { stop(); });
    addFrameScript(kHoldShown, [this] { gotoAndStop(kShown); });
}

}  // namespace lark
