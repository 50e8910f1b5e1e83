#include "games/spelling_judgement/Scaler_574.h"

namespace lark {

RT_SYMBOL(Scaler_574);

}  // namespace lark
