/*
 * At frame 97 of its timeline, tells the root to go to the "menu" frame.
 */
#include "menus/KopieSymbol62_2.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(KopieSymbol62_2);

KopieSymbol62_2::KopieSymbol62_2() { addFrameScript(97, [this] { frame97(); }); }

void KopieSymbol62_2::frame97() { HostLink::call(*this, "gotoAndStop", {rt::Value("menu")}); }

}  // namespace lark
