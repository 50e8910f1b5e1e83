// The themed word-search level shared by game 78 (ThemedLevelsGame) and the puzzle of game 81
// (LevelSeriesPuzzle). On top of the grid engine it lists the hidden words as rows of letter boxes, takes a
// word as soon as a drag covers it, keeps a bonus counter that falls by one every two seconds (hints take 15
// each; a level has one hint fewer than hidden words, and a hint marks the first letter of the latest placed
// word still hidden), and ends the level half a second after the last word with the completion panel
// (LevelDonePanel) that each game fills its own way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/word_search/WordSearchGrid.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class LevelDonePanel;

class LetterBoxPuzzle : public rt::MovieClip {
public:
    ~LetterBoxPuzzle() override;

    static constexpr double kParked = 3000;         // `h` at this x: no hint on show
    static constexpr double kTickMs = 2000;         // the bonus counter's pace
    static constexpr double kHintCost = 15;
    static constexpr double kCompletionDelayMs = 500;
    static constexpr std::uint32_t kLineColor = 0x66FF00;
    static const std::vector<std::uint32_t>& boxColours();  // the band colours, used in turn

    // One hidden word's first cell, in placement order.
    struct Hint {
        int x = 0, y = 0;
        std::string word;
    };
    // How a difficulty lays out a level.
    struct Look {
        unsigned size = 5;       // columns and rows
        double spacing = 65, outlineSize = 40;
        rt::Point offset{32, 226};
        double letterSize = 45;
        double lengthLimit = 5, wordLimit = 3;
        int given = 2;           // leading letters each word-list row shows from the start
        double lineShift = -7;   // the bands' vertical shift
        double markerScale = 0;  // 0: the hint marker keeps its scale
        double markerDx = 2, markerDy = -3;
    };
    // The look of "EASY", "MEDIUM" or "HARD"; any other text looks like "EASY", but draws no bands.
    static Look lookOf(const std::string& diff);

    // ---- instances ----
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr btnHint() const { return child<rt::MovieClip>("btnHint"); }
    rt::MovieClipPtr h() const { return child<rt::MovieClip>("h"); }
    std::shared_ptr<LevelDonePanel> mcDone() const;
    rt::TextFieldPtr tf_level() const { return child<rt::TextField>("tf_level"); }
    rt::TextFieldPtr tf_limit() const { return child<rt::TextField>("tf_limit"); }
    rt::TextFieldPtr tf_name() const { return child<rt::TextField>("tf_name"); }
    rt::TextFieldPtr tf_res() const { return child<rt::TextField>("tf_res"); }
    rt::TextFieldPtr hintLabel() const;  // btnHint.tf

    WordSearchGrid& grid() { return *grid_; }
    std::vector<std::string> wordlist1;       // the level's words, as the bank lists them
    std::vector<rt::MovieClipPtr> allwords;   // the word-list rows, in usedWords order at set-up
    std::string diff;
    double lengthLimit = 0, wordLimit = 0;
    std::vector<Hint> hints;
    double hints_nr = 0;                      // hints left
    double limit = 0;                         // the bonus counter
    rt::TimerPtr tm;                          // its clock

    // The distinct words of wordlist1 with 3 to lengthLimit letters, in random order, into the grid.
    void initWords();
    void startWordSearch();
    void showHint(rt::Event* e = nullptr);
    void countDown(rt::Event* e = nullptr);
    void showW(const rt::MovieClipPtr& row);
    void cleanUp();
    // The word-list row of a word ("" when none).
    rt::MovieClipPtr rowFor(const std::string& word) const;
    // "+" and the bonus.
    void showLimit();

    // ---- what each game does its own way (the completion panel calls these) ----
    virtual void playClick() = 0;
    virtual void nextLevel() = 0;
    virtual void finalRestart() = 0;
    virtual void exitMenu(rt::Event* e = nullptr) = 0;
    virtual double submittedScore() const = 0;
    // The panel's own look for this game, when its first frame has wired it.
    virtual void dressPanel(LevelDonePanel&) {}

protected:
    LetterBoxPuzzle();

    // The grid settings of a look; the bands' and letters' style are the same in both games.
    static WordSearchGrid::Settings settingsOf(const Look& look);
    virtual void layOutWordList() = 0;
    virtual void wordFound(const std::string& word) = 0;
    virtual void showCompl() = 0;
    virtual void pressed() {}
    virtual void released() {}
    virtual Look markerLook() const = 0;

    // The level's grid and list from wordlist1, the hint button wired and its marker parked; the clip stops
    // there and the bonus counter starts at `bonus`.
    void buildLevel(double bonus);
    // The hint button calls showHint on a press.
    void wireHint();
    // Starts the bonus counter at `start`.
    void startBonus(double start);
    // Stops the bonus counter's clock and takes its listener off.
    void stopBonus();
    // showCompl, half a second from now.
    void scheduleCompletion();
    // Every timer, the stage listener and the tweens of the rows stop: the level is gone.
    void stopEverything();
    // Shows the row after a delay of `seconds` (a tween that moves nothing).
    void revealLater(const rt::MovieClipPtr& row, double seconds);

    std::shared_ptr<WordSearchGrid> grid_;

private:
    bool takeOnOver(const std::string& selection);
    void completionDue(rt::Event& e);
    void leftStage(rt::Event& e);

    rt::TimerPtr endTimer_;
};

}  // namespace lark
