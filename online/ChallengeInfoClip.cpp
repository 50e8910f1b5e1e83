/*
 * Runs the info clip's pages and banners through frame scripts. The welcome and help pages stop
 * and wire their close buttons. The banner's first frame lights both stars, and the last frame of
 * each banner hides the clip and returns it to the welcome page. Closing from the welcome page
 * records in the shell's completion store that the welcome was seen.
 */
#include "online/ChallengeInfoClip.h"

#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(ChallengeInfoClip, "homewor_Symbol9_93");

ChallengeInfoClip::ChallengeInfoClip() {
    // Both banners end with the same hiding step, at frame 46 for "complete" and frame 90 for
    // "failed".
    addFrameScript(kWelcome, [this] { showWelcome(); });
    addFrameScript(kHelp, [this] { showHelp(); });
    addFrameScript(kCompleteStart, [this] { lightStars(); });
    addFrameScript(kCompleteEnd, [this] { bannerEnd(); });
    addFrameScript(kFailedEnd, [this] { bannerEnd(); });
}

void ChallengeInfoClip::armClose(const rt::DisplayObjectPtr& button) {
    if (button) button->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChallengeInfoClip::close);
}

void ChallengeInfoClip::showWelcome() {
    stop();
    armClose(btnExit());
}

void ChallengeInfoClip::showHelp() {
    stop();
    armClose(btnClose());
    armClose(btnExit());
}

// Frame 2 of a star is its lit frame; a missing star is skipped.
void ChallengeInfoClip::lightStars() {
    for (const char* star : {"star1", "star2"})
        if (auto s = child<rt::MovieClip>(star)) s->gotoAndStop(rt::Value(kStarLit));
}

void ChallengeInfoClip::bannerEnd() {
    setVisible(false);
    gotoAndStop(rt::Value(kWelcome));
}

void ChallengeInfoClip::openMe(rt::Event*) {
    setVisible(true);
    gotoAndStop(rt::Value(kHelp));
}

void ChallengeInfoClip::close(rt::Event*) {
    // Only a close from the welcome page is recorded. The panel's set-up reads this stored 1 and
    // then keeps the welcome page hidden.
    if (currentLabel() == "welcome") {
        // A clip off the stage has no shell to reach, so nothing is stored.
        auto* shell = onStage() ? MainTimeline::of(*this) : nullptr;
        if (shell && shell->sopic_complete) {
            shell->sopic_complete->dataValue().set("welcome", rt::Value(1));
            shell->sopic_complete->flush();
        }
    }
    gotoAndStop(rt::Value(kWelcome));
    setVisible(false);
}

}  // namespace lark
