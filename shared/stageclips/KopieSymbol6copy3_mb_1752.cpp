// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol6copy3_mb_1752.h"

namespace lark {

KopieSymbol6copy3_mb_1752::KopieSymbol6copy3_mb_1752() : rt::MovieClip("KopieSymbol6copy3_mb_1752") {
    addFrameScript(35, [this] { frame35(); });
}

void KopieSymbol6copy3_mb_1752::frame35() {}

RT_SYMBOL(KopieSymbol6copy3_mb_1752);

}  // namespace lark
