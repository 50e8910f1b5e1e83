// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/CrossLineHidden.h"

namespace lark {

CrossLineHidden::CrossLineHidden() : rt::MovieClip("CrossLineHidden") {
    addFrameScript(10, [this] { stop(); });
}

RT_SYMBOL(CrossLineHidden);

}  // namespace lark
