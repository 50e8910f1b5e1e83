#include "shared/clips/CrossLineHidden.h"

namespace lark {

CrossLineHidden::CrossLineHidden() : rt::MovieClip("CrossLineHidden") {
    addFrameScript(10, [this] { frame10(); });
}

void CrossLineHidden::frame10() { stop(); }

RT_SYMBOL(CrossLineHidden);

}  // namespace lark
