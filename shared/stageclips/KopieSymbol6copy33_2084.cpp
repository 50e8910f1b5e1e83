// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol6copy33_2084.h"

namespace lark {

KopieSymbol6copy33_2084::KopieSymbol6copy33_2084() : rt::MovieClip("KopieSymbol6copy33_2084") {
    addFrameScript(35, [this] { frame35(); });
}

void KopieSymbol6copy33_2084::frame35() {}

RT_SYMBOL(KopieSymbol6copy33_2084);

}  // namespace lark
