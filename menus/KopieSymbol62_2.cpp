#include "menus/KopieSymbol62_2.h"

#include "menus/RootLink.h"

namespace lark {

RT_SYMBOL(KopieSymbol62_2);

KopieSymbol62_2::KopieSymbol62_2() { addFrameScript(97, [this] { frame97(); }); }

void KopieSymbol62_2::frame97() { RootLink::call(*this, "gotoAndStop", {rt::Value("menu")}); }

}  // namespace lark
