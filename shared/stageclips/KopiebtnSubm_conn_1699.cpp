#include "shared/stageclips/KopiebtnSubm_conn_1699.h"

namespace lark {

RT_SYMBOL(KopiebtnSubm_conn_1699);

}  // namespace lark
