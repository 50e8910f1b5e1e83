// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/TileChamp.h"

namespace lark {

TileChamp::TileChamp() : rt::MovieClip("TileChamp") {
    addFrameScript(1, [this] { stop(); });
}

RT_SYMBOL(TileChamp);

}  // namespace lark
