// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol6copy3_1240.h"

namespace lark {

KopieSymbol6copy3_1240::KopieSymbol6copy3_1240() : rt::MovieClip("KopieSymbol6copy3_1240") {
    addFrameScript(35, [this] { frame35(); });
}

void KopieSymbol6copy3_1240::frame35() {}

RT_SYMBOL(KopieSymbol6copy3_1240);

}  // namespace lark
