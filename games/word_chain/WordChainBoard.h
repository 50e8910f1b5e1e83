// Symbol `Game_354`: the word-chain board, game 4's board (RARA ZIVOZUV) and the design the boards of
// games 69 and 11 build on. A grid of square letter tiles (5 columns by 6 rows of 90 pixels here) over which
// the player drags one path from a tile to one of its eight neighbours and on; the path's letters, a points
// preview and a coloured line follow the pointer, polled once a frame; on release a path of three or more
// tiles that spells a dictionary word is scored, reported to the host, removed, and the tiles above fall while
// new tiles drop in from above. The board is the child `game` of its host clip (`game4_352`), whose start
// countdown calls `Main()`; a 180-second clock, which words of four tiles or more extend, ends the game; the
// save button stores the board for the next visit.
//
// Deliberate differences from a plain copy of the design: a release judges the path as it stands at that
// moment (the preview is rebuilt first, so a tile that joined in the same frame counts in the word, the
// colour count and the points alike); a save stores every tile at its cell, never in mid-fall; a stored
// board that is not exactly the board's cells of (letter, number, number, colour 1 to 4) is never offered:
// its score is set to 0 and a trace line written. Leaving the stage by any road stops the board's clock,
// its stage listeners and the tweens of its tiles.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/word_chain/WordChainCell.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "shared/numbers/EncodedDigits.h"

namespace lark {

class MainTimeline;
class WordChainHost;

class WordChainBoard : public rt::MovieClip {
public:
    WordChainBoard();
    ~WordChainBoard() override;

    // ---- children placed by the document ----
    rt::MovieClipPtr canvas() const { return child<rt::MovieClip>("canvas"); }
    rt::MovieClipPtr btnSave() const { return child<rt::MovieClip>("btnSave"); }
    rt::MovieClipPtr dialogSave() const { return child<rt::MovieClip>("dialogSave"); }
    rt::TextFieldPtr tf_res() const { return child<rt::TextField>("tf_res"); }

    // A cell of the grid: (column, row), the Point of the path.
    struct Cell {
        int col = 0, row = 0;
        bool operator==(const Cell& o) const { return col == o.col && row == o.row; }
    };

    // ---- the board's fields (readable by name) ----
    int fieldWidth = 5;
    int fieldHeight = 6;
    double tileSize = 90;
    double sensib = 1700;  // hit radius squared: a cell joins only nearer than this to its centre
    std::string word;      // the path's letters, rebuilt every frame while drawing
    double double_ = 1;    // `double`: the path's same-colour count (zedazud: its combo)
    bool drawingnow = false;
    bool paused = false;
    double samohlasky = 0;  // vowel tiles on the board
    std::shared_ptr<EncodedDigits> score;
    std::shared_ptr<EncodedDigits> time;  // seconds left
    rt::TimerPtr tmLimit;
    double maxi = 0;  // drop height of the current refill, in rows
    rt::Value playSave = rt::Value(false);  // set by the saved-game dialog: 1 resumes, 0 starts afresh
    rt::Value saved;                         // the stored board being restored
    double saved_count = 0;                  // read position in `saved`
    rt::Value tosave;                        // the board flattened for saving
    std::shared_ptr<rt::Sprite> explosionHolder;  // burst pieces; kept above every tile
    rt::Value fairen, faircz;  // letter bags of the variant gameType 5 (never used here: empty)
    double faircounter = 0;
    double wordsLimit = 10;  // words left in the variant gameType 4

    // ---- the grid ----
    // The record of a cell; null while it is empty, off the grid, or before the grid is built.
    std::shared_ptr<WordChainCell> cell(int col, int row) const {
        return onGrid(col, row) && static_cast<std::size_t>(col) < cells_.size() &&
                       static_cast<std::size_t>(row) < cells_[col].size()
                   ? cells_[col][row]
                   : nullptr;
    }
    bool onGrid(int col, int row) const { return col >= 0 && col < fieldWidth && row >= 0 && row < fieldHeight; }
    const std::vector<Cell>& path() const { return visited_; }
    // Gives a cell another letter (and its points): tests set up known boards this way.
    void setLetter(int col, int row, const std::string& letter);
    // The uniform numbers of the board's draws; tests inject exact ones (empty: Math.random).
    void setRandom(std::function<double()> random) { random_ = std::move(random); }

    // ---- operations ----
    virtual void Main();
    void startDrawing(rt::Event* e = nullptr);
    void drawing(rt::Event* e = nullptr);
    void stopDrawing(rt::Event* e = nullptr);
    virtual void resetTiles();
    void hideMcScore();
    void zarovnej(const rt::DisplayObjectPtr& clip, double y);
    virtual bool checkWord() const;
    void startLimit();
    virtual void countdown(rt::Event* e = nullptr);
    virtual void removeListeners();
    virtual void saveGame(rt::Event* e = nullptr);
    virtual void initGame();
    void scaleBack(const rt::MovieClipPtr& tile);
    // The particle burst: a piece only when the host asks for bursts (`explosions`), which game 4's does not.
    void explode(double x, double y, const std::string& letter);
    // Colour options of the design, wired to no control in these games.
    void changeColor(rt::Event* e = nullptr);
    void changeFontColor(rt::Event* e = nullptr);

    // Tiles waiting to the right of the board (zedazud) stand this far right of their cells.
    static constexpr double kParkedOffset = 700;

    // Path colours by the frame of the first tile's face.
    static std::optional<std::uint32_t> pathColour(int frame);

protected:
    explicit WordChainBoard(const std::string& symbol);

    // ---- what the boards differ in ----
    virtual void setUp();                       // the first frame
    virtual rt::MovieClipPtr makeTile() const;  // a new tile clip
    // The steps of Main: before the grid is built, one cell (from `saved` when resuming), after the grid.
    virtual void beforeBuild(bool resuming);
    virtual std::shared_ptr<WordChainCell> buildCell(int col, int row, bool resuming);
    virtual void afterBuild();
    virtual bool canStartOn(const WordChainCell& c) const;
    virtual bool canJoin(const WordChainCell& c) const;
    virtual void onJoined(WordChainCell& c);
    virtual void onLeft(WordChainCell& c);
    virtual void onPathStarted(WordChainCell& c) {}
    // Rebuilds `word`, the colour count, the line and the host's word texts from the path.
    virtual void rebuildPreview();
    // Writes the points preview for the path as it stands.
    virtual void showPoints();
    // Judges the released path (the preview is up to date).
    virtual void judgeRelease();
    virtual std::string drawLetter();  // a refill letter in the host's language
    virtual double letterPoints(const std::string& letter) const;
    // The text field that shows a tile's letter.
    virtual rt::TextFieldPtr letterField(const rt::MovieClipPtr& tile) const;

    // ---- saved boards ----
    struct SaveKeys {
        const char* board;
        const char* score;
        const char* freshsave;
        std::size_t values;  // 4 per cell
    };
    virtual SaveKeys saveKeys() const { return {"wordconnect", "wordconnect_score", "wordconnect_freshsave", 120}; }
    // Every cell as (letter, x, y, colour), columns outer, each tile at its cell (off-board tiles 700 to
    // the right of it).
    rt::Value boardSnapshot() const;
    virtual double savedColour(const WordChainCell& c) const;
    // True for exactly `values` entries of (one-letter text, number, number, whole number 1 to 4).
    static bool validBoard(const rt::Value& board, std::size_t values);
    // What a saved game needs besides its board (game 4: a time left above 0).
    virtual bool validSavedExtras(const rt::Value& data) const;
    // The stored score when a saved board waits and may be offered: a broken board is discarded here
    // (score 0, flushed, a trace line) and answers 0.
    double offerableSavedScore();
    bool savedGameSound(const rt::Value& data) const;
    void discardSaved();
    // Resuming: `saved` and `score` from the store, true; a store that holds no sound game is discarded
    // and the board starts afresh (false).
    bool takeSavedGame();
    // Stores the board (and what `more` adds), flushes, stops the board and goes to the menu.
    void storeAndLeave(double storedScore, const std::function<void(const rt::Value&)>& more = {});
    rt::Value savedData() const;  // the root's savedGames.data (undefined without it)
    void flushSaved() const;

    // ---- tiles ----
    struct SavedTile {
        std::string letter;
        double x, y, colour;
    };
    // A new tile clip, cell-sized, with its letter colour, at a place.
    rt::MovieClipPtr newTile(std::uint32_t letterColour, double x, double y) const;
    // The next (letter, x, y, colour) of `saved` while a board is rebuilt.
    SavedTile nextSavedTile();
    // A letter and its points on a cell and its tile (the tile's points field emptied).
    void showLetter(WordChainCell& c, const std::string& letter, double points) const;
    // Tweens a tile down to `y`, where it is set exactly at the end.
    void dropInto(const rt::MovieClipPtr& tile, double y, double seconds);

    // ---- shared steps ----
    std::shared_ptr<WordChainHost> hostClip() const;
    MainTimeline* rootTimeline() const;
    double random() const;
    std::optional<Cell> cellUnderPointer() const;
    double centreX(int col) const { return col * tileSize + tileSize / 2; }
    double centreY(int row) const { return row * tileSize + tileSize / 2; }
    // The hit test of a frame: back-track onto the second-to-last cell or extend to a free neighbour.
    void hitTest(const Cell& at);
    void addPathMarker(WordChainCell& c, const Cell& previous);
    void removePathMarker(WordChainCell& c);
    // Sum of the path's letter points.
    double pathPoints() const;
    void addTileToBoard(const rt::MovieClipPtr& tile);
    // Clears the line of the path being drawn.
    virtual void clearPathLine();
    void setTime(double seconds);
    void showHostTime();
    void listenOnStage();
    void endOnTimeOut();
    void onLeftStage(rt::Event& e);
    // Stops every tween this board started on its own clips.
    virtual void stopTweens();
    void exposeMembers();
    bool savingAllowed() const;  // outside challenges, multiplayer turns and relax mode
    // The game-4 removal, collapse and refill of an accepted path.
    void removeCollapseRefill();
    // The fall: each hole takes the nearest tile above it, which falls to the hole's own cell (a tile moved
    // again while still falling lands on a cell, never between two); a path being drawn follows its tiles.
    void collapse(double seconds);

    std::vector<std::vector<std::shared_ptr<WordChainCell>>> cells_;
    std::vector<Cell> visited_;  // `visitedVector`
    std::function<double()> random_;
    std::weak_ptr<rt::Stage> stage_;  // where the stage listeners were added
};

}  // namespace lark
