// Written by document/tools/clips/gen_cpp.py from classes.py; edit there.
#include "shared/clips/BoxHeadJungle.h"

namespace lark {

BoxHeadJungle::BoxHeadJungle() : rt::MovieClip("BoxHeadJungle") {
    addFrameScript(1, [this] { frame1(); });
}

void BoxHeadJungle::frame1() { stop(); }

RT_SYMBOL(BoxHeadJungle);

}  // namespace lark
