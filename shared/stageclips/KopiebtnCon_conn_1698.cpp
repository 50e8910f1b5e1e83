#include "shared/stageclips/KopiebtnCon_conn_1698.h"

namespace lark {

RT_SYMBOL(KopiebtnCon_conn_1698);

}  // namespace lark
