// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/CrossLine.h"

namespace lark {

CrossLine::CrossLine() : rt::MovieClip("CrossLine") {
    addFrameScript(10, [this] { stop(); });
}

RT_SYMBOL(CrossLine);

}  // namespace lark
