/*
 * At its last frame, 97, the splash sends the root timeline to the menu label; without a root clip
 * nothing happens.
 */
#include "menus/SplashAnimation.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(SplashAnimation, "KopieSymbol62_2");

SplashAnimation::SplashAnimation() { addFrameScript(kLast, [this] { enterMenu(); }); }

void SplashAnimation::enterMenu() {
    auto root = std::dynamic_pointer_cast<rt::MovieClip>(HostLink::root(*this));
    if (root) root->gotoAndStop(rt::Value("menu"));
}

}  // namespace lark
