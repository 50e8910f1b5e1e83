// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopieSymbol6copy3_97_1859.h"

namespace lark {

KopieSymbol6copy3_97_1859::KopieSymbol6copy3_97_1859() : rt::MovieClip("KopieSymbol6copy3_97_1859") {
    addFrameScript(35, [this] { frame35(); });
}

void KopieSymbol6copy3_97_1859::frame35() {}

RT_SYMBOL(KopieSymbol6copy3_97_1859);

}  // namespace lark
