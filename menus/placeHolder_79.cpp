/*
 * Stops on frame 5 and asks its parent, the browser, to begin showing its thumbnails, then rests
 * at frame 24.
 */
#include "menus/placeHolder_79.h"

namespace lark {

RT_SYMBOL(placeHolder_79);

placeHolder_79::placeHolder_79() {
    addFrameScript(5, [this] { frame5(); });
    addFrameScript(24, [this] { stop(); });
}

void placeHolder_79::frame5() {
    stop();
    // Without a parent nothing is asked, and the clip just stays stopped.
    if (auto browser = parent()) browser->call("startShowing", {});
}

}  // namespace lark
