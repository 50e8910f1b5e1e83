// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/Snowflake.h"

namespace lark {

Snowflake::Snowflake() : rt::MovieClip("Snowflake") {}

RT_SYMBOL(Snowflake);

}  // namespace lark
