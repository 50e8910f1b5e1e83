/*
 * The constructor wires all three scripts. Moving a run's end frame on the timeline means changing
 * the frame numbers here too.
 */
#include "shared/stageclips/btnAns_717.h"

namespace lark {

btnAns_717::btnAns_717() : rt::MovieClip("btnAns_717") {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(11, [this] { frame11(); });
    addFrameScript(20, [this] { frame20(); });
}

void btnAns_717::frame1() { stop(); }

// This uses gotoAndStop rather than stop, so the run never holds on its own last frame.
void btnAns_717::frame11() { gotoAndStop(1); }

void btnAns_717::frame20() { gotoAndStop(1); }

RT_SYMBOL(btnAns_717);

}  // namespace lark
