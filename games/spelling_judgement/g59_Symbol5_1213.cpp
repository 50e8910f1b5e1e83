/*
 * Level banner: on frame 1 it writes "LEVEL " and the parent's `level` into `tf_level`, and frame
 * 69 stops it.
 */
#include "games/spelling_judgement/g59_Symbol5_1213.h"

#include "runtime/display/TextField.h"

namespace lark {

RT_SYMBOL(g59_Symbol5_1213);

g59_Symbol5_1213::g59_Symbol5_1213() {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(69, [this] { frame69(); });
}

void g59_Symbol5_1213::frame1() {
    auto tf = child<rt::TextField>("tf_level");
    auto host = parent();
    // Skipped when either the field or the parent is missing; the level is read by name, e.g.
    // "LEVEL 3".
    if (tf && host) tf->setText("LEVEL " + host->get("level").toString());
}

}  // namespace lark
