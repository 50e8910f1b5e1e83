// Symbols `Symbol57_ftw_1530` (game 78's `mcDone`) and `Symbol57_150_1572` (the `mcDone` of game 81's
// puzzle): the completion panel of a themed level, on its puzzle's timeline. Its first frame stops it and
// wires its buttons on press: next (the puzzle's click, the next level, a rebuild in place), submit (the
// puzzle's total to the leaderboard, once: the button then fades to 0.2) and exit (the puzzle's way back);
// game 81's panel also has "again" (the same level rebuilt). The puzzle writes the texts when it shows the
// panel and may turn next into a way out on the last level.
#pragma once

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class LetterBoxPuzzle;

class LevelDonePanel : public rt::MovieClip {
public:
    LevelDonePanel();

    enum NextFrame { kNextLevel = 1, kNextLeaves = 2 };

    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr btnNext() const { return child<rt::MovieClip>("btnNext"); }
    rt::MovieClipPtr btnAgain() const { return child<rt::MovieClip>("btnAgain"); }
    rt::MovieClipPtr btnSubmit() const { return child<rt::MovieClip>("btnSubmit"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_level() const { return child<rt::TextField>("tf_level"); }
    rt::TextFieldPtr tt() const { return child<rt::TextField>("tt"); }

    void frame1();
    void goNext(rt::Event* e = nullptr);
    void goAgain(rt::Event* e = nullptr);
    void submit(rt::Event* e = nullptr);
    void leave(rt::Event* e = nullptr);
    // On the last level, next leads out: its own action goes and the puzzle's way back takes its place.
    void nextLeaves();

private:
    std::shared_ptr<LetterBoxPuzzle> puzzle() const;
};

}  // namespace lark
