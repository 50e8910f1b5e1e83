// Symbol `game8_444`: game 8, "WORD FILL". Up to twenty words of the player's word-list language are laid on
// a 9 x 13 board of tiles; every cell no word uses is a blank tile, so the words stand like a crossword. A
// drag from a word's first letter to its last (a blank cell stops a selection) turns its tiles green and
// strikes it in the list above the board. The bonus starts at 250 and loses a point a second; finding every
// word hands it to the result screen, which adds the stored best of game 8, so the best is a running total.
// In relax mode the bonus stands still and the result screen books nothing.
//
// The clip is laid out on a 600 x 1050 board (the tiles span x 25-574, y 215-1008) and scaled to the stage
// by its placement on the root frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/word_search/WordSearchGrid.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordFillGame : public rt::MovieClip {
public:
    WordFillGame();
    ~WordFillGame() override;

    static constexpr int kGame = 8;
    static constexpr std::size_t kCandidates = 250;
    static constexpr double kStartBonus = 250;
    static constexpr double kParked = 3000;
    // Frames of a board tile (`Ctverec`) and of its `over` mark.
    enum TileFrame { kLetterTile = 1, kBlankTile = 2, kSelectedTile = 3, kFoundTile = 4 };
    enum OverFrame { kOverOff = 1, kOverOn = 2 };
    enum StarFrame { kStarResting = 1, kStarBurst = 2 };

    // ---- instances ----
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr btnBc() const { return child<rt::MovieClip>("btnBc"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr high() const { return child<rt::MovieClip>("high"); }
    rt::MovieClipPtr star() const { return child<rt::MovieClip>("star"); }
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    rt::TextFieldPtr tf_res() const { return child<rt::TextField>("tf_res"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }

    WordSearchGrid& grid() { return *grid_; }
    std::string wordlist1;                   // the candidates joined by commas
    std::vector<rt::MovieClipPtr> current;   // the tiles of the selection
    rt::SpritePtr mcSkrty;                   // the strike marks, above the board
    double foundwords = 0;
    double totalwords = 0;
    double score = 0;                        // the bonus
    rt::TimerPtr tm;
    rt::SharedObjectPtr sopic;               // the store "crosswordsssSs"
    double chosenBc = 1;

    void frame1();
    void startWordSearch();
    // The straight walk from the start cell towards the end cell: it stops before a blank cell, marks the
    // tiles it passes and lights the list entry of the letters so far.
    std::string getSelectedWord();
    void highlightWord(const std::string& word);
    void unhighlightWords();
    void markAsFound();
    void deselect();
    void countDown(rt::Event* e = nullptr);
    void endGame();
    void exit(rt::Event* e = nullptr);
    void cleanUp();
    void removeSkrty();
    void changeBc(rt::Event* e = nullptr);

    static WordSearchGrid::Settings gridSettings();
    // The tile of cell (x, y); null outside the board.
    rt::MovieClipPtr tileAt(int x, int y) const;

private:
    void pressed();
    void released();
    bool judge(const std::string& selection);
    void wordFound(const std::string& word);
    void markTile(const rt::MovieClipPtr& tile);
    void resetTile(const rt::MovieClipPtr& tile);
    void resetSelection();
    void stopClock();
    void leftStage(rt::Event& e);

    std::shared_ptr<WordSearchGrid> grid_;
};

}  // namespace lark
