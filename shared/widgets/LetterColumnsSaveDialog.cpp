#include "shared/widgets/mcSaveDialog_441.h"

namespace lark {

RT_SYMBOL(mcSaveDialog_441);

mcSaveDialog_441::mcSaveDialog_441() : SaveGameDialog("mcSaveDialog_441", "score11") {}

void mcSaveDialog_441::startAfresh() { host().call("initGame", {}); }

}  // namespace lark
