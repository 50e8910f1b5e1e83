// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/TileJungle.h"

namespace lark {

TileJungle::TileJungle() : rt::MovieClip("TileJungle") {
    addFrameScript(1, [this] { stop(); });
}

RT_SYMBOL(TileJungle);

}  // namespace lark
