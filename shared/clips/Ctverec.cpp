// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Ctverec.h"

namespace lark {

Ctverec::Ctverec() : rt::MovieClip("Ctverec") {
    addFrameScript(1, [this] { stop(); });
}

RT_SYMBOL(Ctverec);

}  // namespace lark
