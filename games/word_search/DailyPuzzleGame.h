// Symbol `g42_892`: game 42, "WORD SEARCH DAILY". Frame 1 lists the dated puzzles of the online service a page
// of eight at a time (marking those solved with their best); a touch on a row plays that puzzle on frame 2: a
// fresh 9 x 11 grid of its words and a bonus counting down from 1000 by one every half second. Finding every
// word books the bonus as the puzzle's best in the store "wordsearch" and hands it to the result screen, which
// adds it to the running total of game 42. Frame 3 ("exit") goes back to the list; frame 4 is never reached.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/word_search/DailyPuzzleReply.h"
#include "games/word_search/WordSearchGrid.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/net/URLLoader.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class DailyPuzzleGame : public rt::MovieClip {
public:
    DailyPuzzleGame();
    ~DailyPuzzleGame() override;

    enum Frame { kList = 1, kPuzzle = 2, kExit = 3, kUnused = 4 };
    static constexpr double kPageSize = 8;
    static constexpr double kRowStep = 58.6;  // a row's height and the gap below it
    static constexpr double kStartBonus = 1000;
    static constexpr double kDefaultBc = 14;

    // ---- instances of the list ----
    rt::MovieClipPtr holder() const { return child<rt::MovieClip>("holder"); }
    rt::MovieClipPtr info() const { return child<rt::MovieClip>("info"); }
    rt::MovieClipPtr mcOffline() const { return child<rt::MovieClip>("mcOffline"); }
    rt::TextFieldPtr tf_pages() const { return child<rt::TextField>("tf_pages"); }
    rt::MovieClipPtr button(const std::string& name) const { return child<rt::MovieClip>(name); }
    // ---- instances of the puzzle ----
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr h() const { return child<rt::MovieClip>("h"); }
    rt::TextFieldPtr tf_limit() const { return child<rt::TextField>("tf_limit"); }

    // ---- the list ----
    double page = 0;     // record offset of the page shown or asked for
    double total = 0;    // the last reply's `total`
    std::vector<rt::MovieClipPtr> entries;  // the rows of the page
    double spacerY = 0;
    bool allow = true;   // a page press may start a request
    bool offline = false;
    double countClick = 0, offline_count = 0, posY = 0;
    rt::SharedObjectPtr sopic_words;  // the store "wordsearch"
    rt::URLLoaderPtr myLoaderRes;     // the visit's loader
    // ---- the puzzle ----
    std::string words42;  // the chosen puzzle's map code
    double level = 0;     // the chosen puzzle's id
    double limit = 0;     // the bonus, and the score of a solved puzzle
    rt::TimerPtr tm;
    double chosenBc = kDefaultBc;

    void frame1();
    void frame2();
    void frame3();
    void frame4();
    void setPage(rt::Event* e);
    void loadEntries();
    void onResLoad(rt::Event& e);
    void errorHandler(rt::Event& e);
    void moveUp(rt::Event* e = nullptr);
    void moveDown(rt::Event* e = nullptr);
    void refresh(rt::Event* e = nullptr);
    void exitMenu(rt::Event* e = nullptr);
    void setWords(rt::Event* e);
    void countDown(rt::Event* e = nullptr);
    void changeBc(rt::Event* e = nullptr);
    void exit(rt::Event* e = nullptr);
    void endGame();
    // Moves the offline panel off the screen (its close button).
    void closeOffline();

    // The store operations.
    void saveCategory(const std::string& id, const std::string& category, const std::string& mapcode);
    double checkMap(const std::string& id) const;
    void saveGame(double id, double score);

    WordSearchGrid& grid() { return *grid_; }
    static WordSearchGrid::Settings gridSettings();
    // The query of a page request: "?s=" + page, and "&rand" + a random number on a visit's first request.
    static std::string pageQuery(double page, bool first);
    // The page text: page number and page count (the count is floor(total / 8) + 1).
    static std::string pagesText(double page, double total);

private:
    void request(bool first);
    void addRow(const DailyPuzzleReply::Puzzle& puzzle, std::size_t index);
    void removeRows();
    void setPaging(const std::string& name, bool active);
    void overCell(bool valid, const std::string& selection);
    void wordFound(const std::string& word);
    void stopClock();
    void dropLoader();
    void leftStage(rt::Event& e);

    std::shared_ptr<WordSearchGrid> grid_;
};

}  // namespace lark
