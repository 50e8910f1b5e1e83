#include "shared/clips/comboMc.h"

namespace lark {

comboMc::comboMc() : rt::MovieClip("comboMc") {}

RT_SYMBOL(comboMc);

}  // namespace lark
