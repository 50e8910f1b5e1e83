// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/HomeWork.h"

namespace lark {

HomeWork::HomeWork() : rt::MovieClip("HomeWork") {}

RT_SYMBOL(HomeWork);

}  // namespace lark
