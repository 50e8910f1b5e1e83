/*
 * Drives the info clip's pages. Frames 1 and 2 stop and wire their exit and close buttons to
 * close, frame 3 sets both stars to frame 2, and the banner end frames hide the clip and rewind
 * it. openMe shows the help page, and close records a seen welcome page in the shell's completion
 * store.
 */
#include "online/homewor_Symbol9_93.h"

#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL(homewor_Symbol9_93);

namespace {

// A button absent from the current frame is skipped without error.
void onPress(const rt::DisplayObjectPtr& button, homewor_Symbol9_93* clip) {
    if (button) button->addEventListener(rt::MouseEvent::MOUSE_DOWN, clip, &homewor_Symbol9_93::close);
}

}  // namespace

homewor_Symbol9_93::homewor_Symbol9_93() {
    method("openMe", [this](const rt::Args&) { openMe(nullptr); return rt::Value(); });
    method("close", [this](const rt::Args&) { close(nullptr); return rt::Value(); });
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { frame2(); });
    addFrameScript(3, [this] { frame3(); });
    // The ends of the two banners.
    addFrameScript(46, [this] { bannerEnd(); });
    addFrameScript(90, [this] { bannerEnd(); });
}

void homewor_Symbol9_93::frame1() {
    stop();
    onPress(getChildByName("btnExit"), this);
}

void homewor_Symbol9_93::frame2() {
    stop();
    onPress(getChildByName("btnClose"), this);
    onPress(getChildByName("btnExit"), this);
}

void homewor_Symbol9_93::frame3() {
    for (const char* star : {"star1", "star2"})
        if (auto s = child<rt::MovieClip>(star)) s->gotoAndStop(rt::Value(2));
}

// Hides the clip and rewinds it to frame 1, whose script stops it there.
void homewor_Symbol9_93::bannerEnd() {
    setVisible(false);
    gotoAndStop(rt::Value(1));
}

void homewor_Symbol9_93::openMe(rt::Event*) {
    setVisible(true);
    gotoAndStop(rt::Value(2));
}

void homewor_Symbol9_93::close(rt::Event*) {
    // Only closing the welcome page writes welcome = 1 and flushes it at once, and only when the
    // clip is on stage under the shell with a completion store.
    if (currentLabel() == "welcome") {
        auto shell = onStage() ? std::dynamic_pointer_cast<MainTimeline>(root()) : nullptr;
        if (shell && shell->sopic_complete) {
            shell->sopic_complete->dataValue().set("welcome", rt::Value(1));
            shell->sopic_complete->flush();
        }
    }
    gotoAndStop(rt::Value(1));
    setVisible(false);
}

}  // namespace lark
