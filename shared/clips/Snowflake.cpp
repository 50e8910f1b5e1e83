#include "shared/clips/Snowflake.h"

namespace lark {

Snowflake::Snowflake() : rt::MovieClip("Snowflake") {}

RT_SYMBOL(Snowflake);

}  // namespace lark
