// Symbol `_46_game39_979`: game 46, "GUESS AND FIND". A 10 x 12 grid hides up to ten words of the definition
// bank; the game asks for them one at a time by their definitions, and only the asked word counts when the
// player drags over it. The score is also the clock: 1000 at the start, one point less each second, 25 more
// for each word found, 15, 20 and 25 for the first three hint letters of a word. All words found or the score
// at 0 ends the game; in relax mode the clock stands still.
//
// The clip is laid out on a 600 x 1050 board (the grid spans x 15-585, y 322-1006) and scaled to the stage by
// its placement on the root frame.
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

class GuessAndFindGame : public rt::MovieClip {
public:
    GuessAndFindGame();
    ~GuessAndFindGame() override;

    enum Frame { kChoose = 1, kPlay = 2, kOtherEnd = 3 };
    static constexpr int kCandidates = 16;
    static constexpr double kStartScore = 1000;
    static constexpr double kFoundPoints = 25;

    // ---- instances on the play frame ----
    rt::MovieClipPtr mcWord() const { return child<rt::MovieClip>("mcWord"); }
    rt::MovieClipPtr mcHint() const { return child<rt::MovieClip>("mcHint"); }
    rt::MovieClipPtr bcc() const { return child<rt::MovieClip>("bcc"); }
    rt::MovieClipPtr star() const { return child<rt::MovieClip>("star"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::TextFieldPtr tf_def() const { return child<rt::TextField>("tf_def"); }
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr askedField() const;  // mcWord.tf_word: the asked word, never shown
    rt::TextFieldPtr hintLine() const;    // mcHint.tf_word
    rt::MovieClipPtr hintMarker() const;  // mcHint.cc: shown while a hint can be bought

    WordSearchGrid& grid() { return *grid_; }
    rt::Value arr;                          // the definition bank, shuffled in place
    std::vector<std::string> wordList;      // the 16 candidates, lower case
    std::vector<rt::TextFieldPtr> poradi;   // one field per placed word: the order they are asked in
    double current = 0;                     // index in poradi of the asked word
    double cp = -1;                         // hint level of the asked word: -1, then 0 to 3
    double score = 0;
    rt::TimerPtr tm;                        // the clock
    rt::SharedObjectPtr sopicc;             // the store "worsearch2015"

    void frame1();
    void frame2();
    void frame3();
    void startRelax();
    void goRelax(const std::string& words);
    std::string getDef(const std::string& word) const;
    void showNewWord();
    void setHint();
    void addHint(rt::Event* e = nullptr);
    void countDown(rt::Event* e = nullptr);
    void endGame();
    void cleanUp();
    void exit(rt::Event* e = nullptr);

    static WordSearchGrid::Settings gridSettings();
    // What a hint of level `level` (1 to 3) costs.
    static double hintCost(double level);
    // The hint line of `word` with its first `shown` letters uncovered.
    static std::string hintText(const std::string& word, double shown);

private:
    void askCurrent();
    void wordFound(const std::string& word);
    void showScore();
    void stopClock();
    void leftStage(rt::Event& e);

    std::shared_ptr<WordSearchGrid> grid_;
};

}  // namespace lark
