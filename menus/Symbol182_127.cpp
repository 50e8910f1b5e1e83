/*
 * When this clip is pressed, it sends the root's panel `mcPrivacy` to its frame labelled
 * "settings". The listener is added when frame 1 runs.
 */
#include "menus/Symbol182_127.h"

#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL(Symbol182_127);

Symbol182_127::Symbol182_127() { addFrameScript(1, [this] { frame1(); }); }

void Symbol182_127::frame1() { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Symbol182_127::openSettings); }

void Symbol182_127::openSettings(rt::MouseEvent&) {
    auto root = HostLink::root(*this);
    // The press does nothing if there is no root yet or if `mcPrivacy` is not a movie clip.
    if (!root) return;
    auto panel = std::dynamic_pointer_cast<rt::MovieClip>(root->get("mcPrivacy").asObject());
    if (panel) panel->gotoAndStop(rt::Value("settings"));
}

}  // namespace lark
