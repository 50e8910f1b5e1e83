// Symbol `game3_342`: game 3, "WS UNLIMITED", the root's instance `game3`. A 9 x 12 grid of the basic English
// words (laid in any of the eight directions, with as many as 10,000 tries allow) and random letters; no list
// is shown and there is no clock. Any straight selection of three letters or more that is a dictionary word
// scores the points of its letters plus the square of its length, wherever it lies; a selection scores once
// per first and last cell. The submit button hands the score to the result screen.
//
// The clip is laid out on a 600 x 1050 board and scaled to the stage by its placement on the root frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/word_search/WordSearchGrid.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class UnlimitedWordSearchGame : public rt::MovieClip {
public:
    UnlimitedWordSearchGame();
    ~UnlimitedWordSearchGame() override;

    static constexpr int kGame = 3;
    enum FoundFrame { kNoWord = 1, kWord = 2 };        // `mcFound`: is the selection a word?
    enum SelectedFrame { kSelectedNotice = 2 };        // `mcSelected` plays from here: already scored
    static constexpr double kScoreFlight = 0.2;        // seconds of the "+" points' flight to the score
    static constexpr double kParked = 3000;

    // ---- instances ----
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr btnBc() const { return child<rt::MovieClip>("btnBc"); }
    rt::MovieClipPtr btnSubmit() const { return child<rt::MovieClip>("btnSubmit"); }
    rt::MovieClipPtr mcFound() const { return child<rt::MovieClip>("mcFound"); }
    rt::MovieClipPtr mcSelected() const { return child<rt::MovieClip>("mcSelected"); }
    rt::TextFieldPtr tf_c() const { return child<rt::TextField>("tf_c"); }
    rt::TextFieldPtr tf_current() const { return child<rt::TextField>("tf_current"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }

    WordSearchGrid& grid() { return *grid_; }
    std::vector<std::string> wordlist1;  // the seed words, shuffled: the grid's candidates
    double current = 0;                  // the points of the released selection, read back from tf_c
    double score = 0;
    std::vector<std::string> joints;     // one key per scored selection: "s" x "s" y "e" x "e" y
    rt::SharedObjectPtr sopic;           // the store "WSG2"
    double chosenBc = 1;

    void frame1();
    void changeBc(rt::Event* e = nullptr);
    void endGame(rt::Event* e = nullptr);
    void hideScore();

    static WordSearchGrid::Settings gridSettings();
    // Game 3's dictionary rule: 3 letters or more; words1 in lower case, else (4 letters or more) words2.
    static bool checkFoundWord(const std::string& word);
    static double getPointsen(const std::string& letter);
    // The points a selection shows: its letters' points plus the square of its length.
    static double selectionPoints(const std::string& word);
    // The key of a selection from (x0, y0) to (x1, y1).
    static std::string jointKey(double x0, double y0, double x1, double y1);

private:
    void overCell(bool valid, const std::string& selection);
    void released();
    bool judge(const std::string& selection);
    void wordFound(const std::string& word);
    void leftStage(rt::Event& e);

    std::shared_ptr<WordSearchGrid> grid_;
};

}  // namespace lark
