// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/StarExplosion.h"

namespace lark {

StarExplosion::StarExplosion() : rt::MovieClip("StarExplosion") {
    addFrameScript(1, [this] { frame1(); });
}

void StarExplosion::frame1() { stop(); }

RT_SYMBOL(StarExplosion);

}  // namespace lark
