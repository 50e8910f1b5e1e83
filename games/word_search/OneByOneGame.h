// Symbol `game39_839`: game 39, "ONE BY ONE". Up to twelve words of the player's word-list language hide in a
// 7 x 10 grid; a banner asks for them one at a time, in the order they were laid, and only the word asked for
// counts. The score starts at 1000 and loses 5 a second (its clock runs in relax mode too); finding the last
// word hands it to the result screen, which adds the stored best of game 39, so the best is a running total.
// Frame 1 draws the words, frame 2 plays, frame 3 ("over") tears the grid down for the result screen.
//
// The clip is laid out on a 600 x 1050 board (the grid spans x 15-582, y 190-1000) and scaled to the stage
// by its placement on the root frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/word_search/WordSearchGrid.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class OneByOneGame : public rt::MovieClip {
public:
    OneByOneGame();
    ~OneByOneGame() override;

    static constexpr int kGame = 39;
    enum Frame { kWords = 1, kPlay = 2, kOver = 3 };
    static constexpr std::size_t kCandidates = 250;
    static constexpr double kStartScore = 1000;
    static constexpr double kTick = 5;

    // ---- instances of the play frame ----
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr c1() const { return child<rt::MovieClip>("c1"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr mcWord() const { return child<rt::MovieClip>("mcWord"); }
    rt::MovieClipPtr star() const { return child<rt::MovieClip>("star"); }
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr askedField() const;      // mcWord.tf_word: the word to find
    rt::MovieClipPtr backgroundFrames() const;  // bc.bc: the clip whose frames are the backgrounds

    WordSearchGrid& grid() { return *grid_; }
    std::string staticwords;              // the word list of the player's language
    std::vector<std::string> wordList;    // the candidates
    std::vector<rt::TextFieldPtr> poradi; // one field per laid word: the order they are asked in
    double current = 0;                   // index in poradi of the word asked
    double score = 0;
    rt::TimerPtr tm;
    rt::SharedObjectPtr sopicc;           // the store "worsearch2015"
    double bcc = 1;                       // the background frame read from the store

    void frame1();
    void frame2();
    void frame3();
    void startRelax();
    void goRelax(const std::string& list);
    void showNewWord();
    void countDown(rt::Event* e = nullptr);
    void endGame();
    void exit(rt::Event* e = nullptr);
    void changeCol(rt::Event* e = nullptr);

    static WordSearchGrid::Settings gridSettings();
    // The counter text: the asked word's place and the number of words; "0/0" when none was laid.
    static std::string countText(double current, std::size_t words);

private:
    void askCurrent();
    void wordFound(const std::string& word);
    void stopClock();
    void cleanUp();
    void leftStage(rt::Event& e);

    std::shared_ptr<WordSearchGrid> grid_;
};

}  // namespace lark
