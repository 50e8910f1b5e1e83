// Symbol `game2_331`: game 2, "WORD SEARCH", the classic word search. One 8 x 11 grid of words from the
// player's word-list language, no clock and no lives. Finding the last hidden word hands the shell the number
// of grids completed so far (the stored best plus one), so the best of game 2 counts completed grids; the exit
// button books nothing. The background picture cycles and is remembered in the store "WSG".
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

class ClassicWordSearchGame : public rt::MovieClip {
public:
    ClassicWordSearchGame();
    ~ClassicWordSearchGame() override;

    // ---- instances on the game's frame ----
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr btnBc() const { return child<rt::MovieClip>("btnBc"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr star() const { return child<rt::MovieClip>("star"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }

    static constexpr int kGame = 2;
    static constexpr std::size_t kCandidates = 250;  // words handed to the grid
    enum StarFrame { kStarResting = 1, kStarShown = 3 };

    WordSearchGrid& grid() { return *grid_; }
    double gc = 0;     // the stored best of game 2 at start: the grids completed before
    double score = 0;  // the result: gc, then gc + 1 when the grid is completed
    double chosenBc = 1;  // frame of the background
    rt::SharedObjectPtr sopic;  // the store "WSG"
    std::string staticwords;    // the word list of the player's language

    void frame1();
    // Fills the grid's candidates: 250 distinct words of 3 to 7 characters, drawn at random from the list.
    void initWords();
    void changeBc(rt::Event* e = nullptr);
    void exit(rt::Event* e = nullptr);
    // The grid's completion hook.
    void over();

    // The grid settings of game 2.
    static WordSearchGrid::Settings gridSettings();

private:
    void overCell(bool valid, const std::string& selection);
    void wordFound(const std::string& word);
    void leftStage(rt::Event& e);

    std::shared_ptr<WordSearchGrid> grid_;
};

}  // namespace lark
