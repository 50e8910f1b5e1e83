#include "shared/clips/HomeWork.h"

namespace lark {

HomeWork::HomeWork() : rt::MovieClip("HomeWork") {}

RT_SYMBOL(HomeWork);

}  // namespace lark
