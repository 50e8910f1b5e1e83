// Symbol `game4_eevrywhere_1429`: the screen of game 69 (WORDS EVERYWHERE) around its board `game`: the start
// countdown `lvlInfo`, the bonus banner `mcBonus`, the exit button with its question `mcDialog` (`btn1`
// leaves, `btn2` goes back), the cover `blocker` and the fields the board writes. Its own `relax` field is 1,
// so the board's clock never counts; `pausing` is true while the exit question is open. Leaving books the
// score reached so far; outside relax mode it also voids the board this game saved, so a booked game
// cannot be resumed and booked again.
#pragma once

#include "games/word_chain/WordChainHost.h"

namespace lark {

class WordsEverywhereHost : public WordChainHost {
public:
    WordsEverywhereHost();

    rt::MovieClipPtr mcBonus() const { return child<rt::MovieClip>("mcBonus"); }
    rt::MovieClipPtr mcDialog() const { return child<rt::MovieClip>("mcDialog"); }

    rt::Value relax;  // 1: the board's clock returns at once
    bool pausingNow = false;  // `pausing`: the exit question is open
    rt::Value graphData;

    bool pausing() const override { return pausingNow; }
    rt::Value relaxField() const override { return relax; }

    void frame1();
    void showDialog(rt::Event* e = nullptr);
    void hideDialog(rt::Event* e = nullptr);
    void exitGame(rt::Event* e = nullptr) override;
    void addGraph(const rt::Value& entry);
};

}  // namespace lark
