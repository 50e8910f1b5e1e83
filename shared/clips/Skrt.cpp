// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Skrt.h"

namespace lark {

Skrt::Skrt() : rt::MovieClip("Skrt") {}

RT_SYMBOL(Skrt);

}  // namespace lark
