// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/stageclips/KopiebtnSubm_conn_1699.h"

namespace lark {

RT_SYMBOL(KopiebtnSubm_conn_1699);

}  // namespace lark
