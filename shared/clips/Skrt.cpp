#include "shared/clips/Skrt.h"

namespace lark {

Skrt::Skrt() : rt::MovieClip("Skrt") {}

RT_SYMBOL(Skrt);

}  // namespace lark
