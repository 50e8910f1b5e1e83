// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Tile53.h"

namespace lark {

Tile53::Tile53() : rt::MovieClip("Tile53") {
    method("startLimit", [this](const rt::Args&) { return startLimit(), rt::Value(); });
    method("stopLimit", [this](const rt::Args&) { return stopLimit(), rt::Value(); });
}

void Tile53::startLimit() {}

void Tile53::stopLimit() {}

RT_SYMBOL(Tile53);

}  // namespace lark
