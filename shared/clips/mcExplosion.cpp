// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/mcExplosion.h"

namespace lark {

mcExplosion::mcExplosion() : rt::MovieClip("mcExplosion") {
    addFrameScript(9, [this] { frame9(); });
}

void mcExplosion::frame9() { stop(); }

RT_SYMBOL(mcExplosion);

}  // namespace lark
