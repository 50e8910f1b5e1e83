// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/g16_AAAA_2056.h"

namespace lark {

g16_AAAA_2056::g16_AAAA_2056() : rt::MovieClip("g16_AAAA_2056") {
    addFrameScript(35, [this] { frame35(); });
}

void g16_AAAA_2056::frame35() {}

RT_SYMBOL(g16_AAAA_2056);

}  // namespace lark
