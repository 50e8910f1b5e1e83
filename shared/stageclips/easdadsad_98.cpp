/*
 * The frame 3 script jumps back and stops, so frame 3 is passed through and never held.
 */
#include "shared/stageclips/easdadsad_98.h"

namespace lark {

easdadsad_98::easdadsad_98() : rt::MovieClip("easdadsad_98") {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(3, [this] { frame3(); });
}

void easdadsad_98::frame1() { stop(); }

void easdadsad_98::frame3() { gotoAndStop(2); }

RT_SYMBOL(easdadsad_98);

}  // namespace lark
