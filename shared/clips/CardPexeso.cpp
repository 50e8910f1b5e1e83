// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/CardPexeso.h"

namespace lark {

CardPexeso::CardPexeso() : rt::MovieClip("CardPexeso") {
    addFrameScript(1, [this] { stop(); });
}

RT_SYMBOL(CardPexeso);

}  // namespace lark
