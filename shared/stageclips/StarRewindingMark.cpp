#include "shared/stageclips/StarRewindingMark.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(StarRewindingMark, "easdsadd_856");

StarRewindingMark::StarRewindingMark() { addFrameScript(kShown, [this] { stopAndRewindStar(); }); }

void StarRewindingMark::stopAndRewindStar() {
    stop();
    // A root without a `star` gives undefined, and a call on undefined does nothing.
    HostLink::rootField(*this, "star").call("gotoAndStop", {rt::Value(1)});
}

}  // namespace lark
