#include "shared/clips/scoreLetter_DM.h"

namespace lark {

scoreLetter_DM::scoreLetter_DM() : rt::MovieClip("scoreLetter_DM") {}

RT_SYMBOL(scoreLetter_DM);

}  // namespace lark
