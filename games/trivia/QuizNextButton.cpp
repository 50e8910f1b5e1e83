/*
 * Keeps the next button stopped on frame 1; on reaching frame 2 it puts its face btnT on the menu
 * face when the root is in relax mode.
 */
#include "games/trivia/QuizNextButton.h"

#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL(QuizNextButton);

QuizNextButton::QuizNextButton() {
    addFrameScript(kNextQuestion, [this] { stop(); });
    addFrameScript(kFinish, [this] { showFinishFace(); });
}

void QuizNextButton::showFinishFace() {
    auto* root = MainTimeline::of(*this);
    if (!root || !root->getRelax()) return;
    if (auto face = btnT()) face->gotoAndStop(rt::Value(kFaceMenu));
}

}  // namespace lark
