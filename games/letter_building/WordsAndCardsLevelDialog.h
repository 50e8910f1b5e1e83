// Symbol `Symbol57_wad_1831`: the level dialog `mcDone` of the classic words-and-cards game. Next plays on
// (the button's frame 1: the next level; frame 2: the level again from the score it started with; frame 3:
// back to the game's start frame), Submit hands the score to the leaderboard's submit form once, Exit leaves
// to the menu.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordsAndCardsLevelDialog : public rt::MovieClip {
public:
    enum NextFrame { kNextLevel = 1, kReplay = 2, kToStart = 3 };

    WordsAndCardsLevelDialog();

    rt::MovieClipPtr btnNext() const { return child<rt::MovieClip>("btnNext"); }
    rt::MovieClipPtr btnSubmit() const { return child<rt::MovieClip>("btnSubmit"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }

    void wire();
    void goNext(rt::Event* e = nullptr);
    void submit(rt::Event* e = nullptr);
    void disableSubmit(rt::Event* e = nullptr);
};

}  // namespace lark
