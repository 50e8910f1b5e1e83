/*
 * Wires the buttons both result panels share on their first frame. Each button is optional. Every
 * press goes to the SpellingFastGame found through `host<>`.
 */
#include "games/spelling_judgement/SpellingFastResultPanel.h"

#include "games/spelling_judgement/SpellingFastGame.h"

namespace lark {

SpellingFastResultPanel::SpellingFastResultPanel(std::string nextLabel) : nextLabel_(std::move(nextLabel)) {
    addFrameScript(1, [this] { wireButtons(); });
}

void SpellingFastResultPanel::wireButtons() {
    auto next = btnNext();
    auto review = btnReview();
    auto over = btnOver();
    if (next) {
        next->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingFastResultPanel::goNext);
        next->buttonMode = true;
    }
    if (review) {
        review->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SpellingFastResultPanel::showWords);
        review->buttonMode = true;
    }
    if (over) {
        // `btnOver` calls the game's `exit` directly; with no host game it still gets button mode
        // but does nothing.
        if (auto game = host<SpellingFastGame>())
            over->addEventListener(rt::MouseEvent::MOUSE_DOWN, game.get(), &SpellingFastGame::exit);
        over->buttonMode = true;
    }
}

void SpellingFastResultPanel::goNext(rt::Event&) {
    // The label is "next" for the complete panel and "repeat" for the failed one. The game's frame
    // script there either raises the level or restores the level's starting score, then goes to
    // "game".
    if (auto game = host<SpellingFastGame>()) game->gotoAndStop(rt::Value(nextLabel_));
}

void SpellingFastResultPanel::showWords(rt::Event&) {
    if (auto game = host<SpellingFastGame>())
        if (auto words = game->getChildByName("mcWords")) words->setY(kReviewShownY);
}

}  // namespace lark
