#include "games/spelling_judgement/Symbol16copy2_566.h"

namespace lark {

RT_SYMBOL(Symbol16copy2_566);

Symbol16copy2_566::Symbol16copy2_566() { addFrameScript(45, [this] { frame45(); }); }

void Symbol16copy2_566::frame45() {
    // startLimit takes the panel off frame 6, which removes this bar while its script still runs.
    auto keep = sharedIfOwned();
    rt::Value(root()).get("g12").call("startLimit", {});
    stop();
}

}  // namespace lark
