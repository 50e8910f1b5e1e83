#include "shared/stageclips/easdsadd_856.h"

namespace lark {

easdsadd_856::easdsadd_856() : rt::MovieClip("easdsadd_856") { addFrameScript(17, [this] { frame17(); }); }

void easdsadd_856::frame17() {
    stop();
    // A call on a member the root lacks does nothing.
    if (auto top = root()) top->get("star").call("gotoAndStop", {rt::Value(1)});
}

RT_SYMBOL(easdsadd_856);

}  // namespace lark
