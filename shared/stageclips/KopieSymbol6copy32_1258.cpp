// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol6copy32_1258.h"

namespace lark {

KopieSymbol6copy32_1258::KopieSymbol6copy32_1258() : rt::MovieClip("KopieSymbol6copy32_1258") {
    addFrameScript(35, [this] { frame35(); });
}

void KopieSymbol6copy32_1258::frame35() {}

RT_SYMBOL(KopieSymbol6copy32_1258);

}  // namespace lark
