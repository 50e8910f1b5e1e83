#include "shell/ExitMenuRelay.h"

namespace lark {

ExitMenuRelay::ExitMenuRelay() : rt::MovieClip("ExitMenuRelay") { addFrameScript(1, [this] { frame1(); }); }

void ExitMenuRelay::frame1() {
    stop();
    rt::Value(root()).call("gotoAndStop", {rt::Value("menu")});
}

RT_SYMBOL(ExitMenuRelay);

}  // namespace lark
