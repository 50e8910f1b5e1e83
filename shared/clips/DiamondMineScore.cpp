// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/DiamondMineScore.h"

namespace lark {

DiamondMineScore::DiamondMineScore() {}

RT_SYMBOL_AS(DiamondMineScore, "scoreLetter_DM");

}  // namespace lark
