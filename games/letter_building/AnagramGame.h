// Symbol `_43_Symbol3_915`: game 43, ANAGRAMS. Six rounds (two groups of 4-letter, 5-letter and 6-letter
// words from the anagram bank, in that order); each round shows one word of a group and a row of tiles with
// its letters, and one answer row for every other word of the group. Tapping tiles fills the current row; a
// row is accepted the moment it spells a word of the group that is neither the shown word nor found before,
// and adds the row's points (90 + 30 × row number) to the root's score. The current row's points drain by
// one a second (not in relax mode); a row run out ends the round when a word of it was found, else the game.
// Frames: 1 the intro (the banks dealt, a bar grows), 2 the round, 3 ("nextword") the advance.
//
// Unlike a plain copy of the design: the letter count of the keyboard rows counts the letter itself (a
// letter is never read as a pattern), and leaving the game's frame by any road stops its clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/letter_building/AnagramBank.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/sound/Sound.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "shared/clips/Letter43.h"

namespace lark {

class AnagramLetterRow;

class AnagramGame : public rt::MovieClip {
public:
    enum Frame { kIntro = 1, kRound = 2, kNextWord = 3 };
    enum NoticeFrame { kNoNotice = 1, kAlreadyFound = 2 };  // and the label "wrong"
    enum RowMarkFrame { kRowClear = 1, kRowRefused = 2 };
    static constexpr int kRounds = 6;
    static constexpr int kTiles = 7;

    AnagramGame();

    // ---- children placed by the document ----
    rt::TextFieldPtr mainWord() const { return child<rt::TextField>("mainWord"); }
    rt::MovieClipPtr holder() const { return child<rt::MovieClip>("holder"); }
    std::shared_ptr<AnagramLetterRow> keyB() const;
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::MovieClipPtr pocitadlo() const { return child<rt::MovieClip>("pocitadlo"); }
    rt::MovieClipPtr scaler() const { return child<rt::MovieClip>("scaler"); }
    rt::MovieClipPtr blocker() const { return child<rt::MovieClip>("blocker"); }
    rt::MovieClipPtr mcAlready() const { return child<rt::MovieClip>("mcAlready"); }
    rt::MovieClipPtr btnErase() const { return child<rt::MovieClip>("btnErase"); }
    rt::MovieClipPtr btnErase2() const { return child<rt::MovieClip>("btnErase2"); }
    rt::MovieClipPtr btnShuffle() const { return child<rt::MovieClip>("btnShuffle"); }
    rt::MovieClipPtr btnNext() const { return child<rt::MovieClip>("btnNext"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    // Keyboard tile n (1 to 7), a child of `keyB`.
    rt::MovieClipPtr tile(int n) const;

    // ---- state ----
    int curr = 0;                          // the round, 0 to 5
    std::vector<AnagramBank::Group> a;     // the six groups of this game, in playing order
    int maxRounds = kRounds;
    std::vector<AnagramBank::Group> a1, a2, a3;  // the banks, shuffled at the start
    std::string word;                      // the shown word, upper case (read by the keyboard)
    int guessNum = 0;                      // the current answer row, from 0
    int howMany = 0;                       // answer rows of the round
    std::vector<std::string> uhadnuto;     // words found in this round, upper case
    std::vector<double> positions;         // the tiles' x, pushed by the keyboard in tile order
    rt::TimerPtr tm;                       // the round clock, 1 s
    std::vector<std::shared_ptr<Letter43>> guess;  // the answer rows, row 1 first

    // ---- frames ----
    void startIntro();   // frame 1
    void setUpRound();   // frame 2
    void advance();      // frame 3

    void initA();
    void goStart();
    void setWord();
    void scaleBack();
    void startTimer();
    void countDown(rt::Event* e = nullptr);
    void writeLetter(rt::Event* e);
    void erase(rt::Event* e = nullptr);
    void eraseFull(rt::Event* e = nullptr);
    void shuffle(rt::Event* e = nullptr);
    void checkVisibility(const std::string& letter);
    void highlightNext();
    void showNext(rt::Event* e = nullptr);
    void showEnd(rt::Event* e = nullptr);
    // How many times `letter` stands in `text`, the letter taken literally.
    static int count(const std::string& text, const std::string& letter);
    // The game's own sound player: no mute test (only the global volume silences it).
    static void playSound(const std::shared_ptr<rt::Sound>& sound, double volume, int loops = 0, double startTime = 0);

    // The row being filled, or null.
    std::shared_ptr<Letter43> currentRow() const;
    static double rowPoints(const Letter43& row) { return row.get("points").toNumber(); }

private:
    bool relaxed() const;
    void giveTilesBack();
    void showScore();
    void stopClock();
    void onRemovedFromStage(rt::Event& e);
};

}  // namespace lark
