// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopiebtnCon_conn_1698.h"

namespace lark {

RT_SYMBOL(KopiebtnCon_conn_1698);

}  // namespace lark
