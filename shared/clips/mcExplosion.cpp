#include "shared/clips/mcExplosion.h"

namespace lark {

mcExplosion::mcExplosion() : rt::MovieClip("mcExplosion") {
    addFrameScript(9, [this] { frame9(); });
}

void mcExplosion::frame9() { stop(); }

RT_SYMBOL(mcExplosion);

}  // namespace lark
