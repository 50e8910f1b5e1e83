/*
 * A result panel built for a given symbol. On frame 1 it wires each of its optional buttons. Next
 * sends the parent clip to `nextLabel_`, review brings the parent's `mcWords` into view, and over
 * reaches the parent's "exit". It works through `parent()`, not a typed host game.
 */
#include "games/spelling_judgement/SpellingFastPanel.h"

#include "shared/widgets/HostLink.h"

namespace lark {

SpellingFastPanel::SpellingFastPanel(const std::string& symbol, std::string nextLabel)
    : rt::MovieClip(symbol), nextLabel_(std::move(nextLabel)) {
    addFrameScript(1, [this] { frame1(); });
}

void SpellingFastPanel::frame1() {
    auto btnNext = child<rt::MovieClip>("btnNext");
    auto btnReview = child<rt::MovieClip>("btnReview");
    auto btnOver = child<rt::MovieClip>("btnOver");
    if (btnNext) {
        btnNext->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingFastPanel::goNext);
        btnNext->buttonMode = true;
    }
    if (btnReview) {
        btnReview->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingFastPanel::showWords);
        btnReview->buttonMode = true;
    }
    if (btnOver) {
        // `btnOver` is linked to the parent's method by the name "exit" through HostLink, not to a
        // bound member function.
        HostLink::listen(*btnOver, rt::MouseEvent::MOUSE_DOWN, parent(), "exit");
        btnOver->buttonMode = true;
    }
}

void SpellingFastPanel::goNext(rt::Event&) {
    // Nothing happens when the parent is not a movie clip; otherwise it jumps to the stored label
    // and stops there.
    if (auto game = std::dynamic_pointer_cast<rt::MovieClip>(parent())) game->gotoAndStop(rt::Value(nextLabel_));
}

void SpellingFastPanel::showWords(rt::Event&) {
    if (auto game = parent())
        if (auto words = game->getChildByName("mcWords")) words->setY(kReviewShownY);
}

}  // namespace lark
