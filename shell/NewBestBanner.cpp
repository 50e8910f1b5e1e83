/*
 * Stops the clip's timeline on its first frame when built, and again once playback reaches its
 * last frame.
 */
#include "shell/NewBestBanner.h"

namespace lark {

NewBestBanner::NewBestBanner() : rt::MovieClip("NewBestBanner") {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(totalFrames(), [this] { frameLast(); });
}

void NewBestBanner::frame1() { stop(); }

void NewBestBanner::frameLast() { stop(); }

RT_SYMBOL(NewBestBanner);

}  // namespace lark
