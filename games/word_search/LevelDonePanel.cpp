/*
 * The completion panel's first frame stops it, hooks a press handler to each of its buttons that
 * exists, then lets the hosting puzzle restyle it through dressPanel. Every handler first looks up
 * the hosting LetterBoxPuzzle and does nothing without one, so the click sound, level advance,
 * rebuild, exit and score all come from the puzzle's virtual methods. nextLeaves turns next into
 * an exit, and submit unhooks itself after one press.
 */
#include "games/word_search/LevelDonePanel.h"

#include "games/word_search/LetterBoxPuzzle.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL(LevelDonePanel);

LevelDonePanel::LevelDonePanel() { addFrameScript(1, [this] { frame1(); }); }

std::shared_ptr<LetterBoxPuzzle> LevelDonePanel::puzzle() const { return host<LetterBoxPuzzle>(); }

void LevelDonePanel::frame1() {
    stop();
    if (auto b = btnNext()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelDonePanel::goNext);
    if (auto b = btnSubmit()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelDonePanel::submit);
    if (auto b = btnExit()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelDonePanel::leave);
    if (auto b = btnAgain()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelDonePanel::goAgain);
    if (auto p = puzzle()) p->dressPanel(*this);
}

void LevelDonePanel::goNext(rt::Event*) {
    auto p = puzzle();
    if (!p) return;
    p->playClick();
    // nextLevel must run before finalRestart so that the rebuild starts from the advanced level.
    p->nextLevel();
    p->finalRestart();
}

void LevelDonePanel::goAgain(rt::Event*) {
    auto p = puzzle();
    if (!p) return;
    p->playClick();
    p->finalRestart();
}

void LevelDonePanel::leave(rt::Event* e) {
    if (auto p = puzzle()) p->exitMenu(e);
}

void LevelDonePanel::nextLeaves() {
    auto b = btnNext();
    if (!b) return;
    // goNext is taken off first, so that a press on the last level leaves without also advancing.
    b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelDonePanel::goNext);
    b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelDonePanel::leave);
    b->gotoAndStop(rt::Value(kNextLeaves));
}

void LevelDonePanel::submit(rt::Event* e) {
    auto p = puzzle();
    auto* root = MainTimeline::of(*this);
    if (!p || !root) return;
    // Both the puzzle and the root timeline are needed: the score comes from one and is sent
    // through the other.
    root->submit(rt::Value(p->submittedScore()));
    if (e && e->target) {
        // Only the pressed clip fades, found through the event's target; a target that is not a
        // display object stays as it is.
        if (auto pressed = std::dynamic_pointer_cast<rt::DisplayObject>(e->target)) pressed->setAlpha(0.2);
    }
    // A panel submits once.
    if (auto b = btnSubmit()) b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelDonePanel::submit);
}

}  // namespace lark
