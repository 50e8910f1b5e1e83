// The tile-path engine shared by the word crush game (1), the hearts (31 to 33), colonies (40), the champion
// grids (70 to 75) and jungle collapse (82). A grid of tile clips lies in the game clip; the player presses on
// a tile, drags a path through neighbouring tiles (diagonals count) and releases; the game judges the path,
// and the tiles of an accepted path burst and leave the grid, the tiles above fall into the gaps and new tiles
// drop in from above.
//
// The engine holds the board (`tileVector[col][row]`), the path (`visitedVector`), the stage mouse wiring
// (press, then move and release, swapped in the handlers), the path steps with their markers, the fall and
// the refill with one drop height per release, the flood fill and the no-move test, the burst pieces, and
// the end that hands the score to the result screen. Each game writes its own press, move and release from
// these parts and gives its own values in `Rules`. Everything is public: the games of other issues build on
// it, and scripts read the slots by name.
//
// Leaving the stage stops everything the engine started: the clock, the stage listeners, the tweens of the
// game's clips and the burst pieces.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/tile_path/TilePathTile.h"
#include "runtime/clock/Timer.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "shared/numbers/EncodedDigits.h"

namespace lark {

class MainTimeline;

// A cell of the grid: a step of the path, or a press (the engine's Point, x = column, y = row).
struct TilePathCell {
    int col = 0;
    int row = 0;
    bool operator==(const TilePathCell&) const = default;
};

class TilePathGame : public rt::MovieClip {
public:
    // What differs from game to game in the engine's own members.
    struct Rules {
        int fieldWidth = 5;
        int fieldHeight = 5;
        int tileSize = 65;
        int pitchExtra = 0;            // tiles stand tileSize + pitchExtra apart
        double capture = 880;          // a move counts within this squared distance of a cell's centre
        double parkedX = 700;          // a tile clip at this x or beyond is parked: off the board
        bool inputSkipsParked = true;  // presses and moves on parked tiles are ignored
        double burstFloor = 700;       // burst pieces leave below this y
        double fallTime = 0.4;
        const char* fallTransition = "easeOutElastic";
        double dropTime = 0.5;
        const char* dropTransition = "easeOutElastic";
    };

    explicit TilePathGame(const Rules& rules);
    ~TilePathGame() override;

    // ---- slots (scripts read them by name) ----
    Rules rules;
    int fieldWidth;
    int fieldHeight;
    int tileSize;
    int colorSelected = 0;  // kind of the pressed tile
    double rand = 0;        // number of kinds a new tile is drawn from
    std::vector<std::vector<TilePathTilePtr>> tileVector;  // [col][row]; null while a gap waits for a tile
    std::vector<TilePathCell> visitedVector;               // the path in drag order
    rt::SpritePtr canvas;                                  // the path lines
    rt::SpritePtr explosionHolder;                         // the burst pieces, kept above the tiles
    std::shared_ptr<EncodedDigits> score;
    std::shared_ptr<EncodedDigits> time;
    std::shared_ptr<EncodedDigits> limit;
    std::shared_ptr<EncodedDigits> level;
    std::shared_ptr<EncodedDigits> longest;
    rt::TimerPtr tmLimit;     // the 1-second clock, where the game has one
    bool drawingnow = false;  // true from every press to the next release
    bool paused = false;
    double maxi = 0;  // drop height, in rows, of the tiles of one refill
    double maxk = 0;  // drop height of returning tiles (the hearts challenge)
    // Where every random number of the game comes from: the runtime's Math.random, or exact draws in tests.
    std::function<double()> randomSource;

    // ---- geometry ----
    int pitch() const { return tileSize + rules.pitchExtra; }
    bool inGrid(int col, int row) const { return col >= 0 && row >= 0 && col < fieldWidth && row < fieldHeight; }
    TilePathTilePtr at(int col, int row) const;  // null outside the grid or on an empty cell
    TilePathTilePtr at(const TilePathCell& c) const { return at(c.col, c.row); }
    bool isParked(const rt::DisplayObject& tile) const { return tile.x() >= rules.parkedX; }
    // The cell under the pointer (the game clip's own coordinates, through every ancestor); false outside
    // the grid, and on a parked tile where the game ignores them.
    bool pointerCell(TilePathCell& out) const;
    // The capture test of a move: the pointer lies within the game's squared distance of the cell's centre.
    bool nearCentre(const TilePathCell& c) const;
    // The centre of the cell's tile clip where it stands now (it may still be falling).
    rt::Point tileCentre(const TilePathCell& c) const;
    double random() { return randomSource(); }
    // A kind from 1 to `kinds`: ceil(r × kinds), where a draw of exactly 0 counts as kind 1.
    int drawKind(double kinds);

    // ---- stage wiring ----
    void listenForPress();  // waiting: press → startDrawing
    void beginDrag();       // drawing: move → drawing, release → stopDrawing
    void endDrag();         // back to waiting

    // ---- the path ----
    // The press: nothing while paused; `drawingnow` on; then the cell under the pointer, false outside the
    // grid, on a parked tile (where the game ignores them) or on an empty cell.
    bool pressedCell(TilePathCell& out);
    // The path begins on `c`: its first step, taken, its kind selected; the stage listens for move and release.
    void startPath(const TilePathCell& c);
    // The path's line on `canvas`: from the centre of the first step's tile to the centre of every further
    // one, each segment in `line` (parked steps are left out).
    struct LineStyle {
        double thickness = 4;
        std::uint32_t colour = 0xFFFFFF;
        bool pixelHinting = false;
        const char* caps = "";
    };
    void drawPath(const LineStyle& line);
    enum class Step { None, Back, Open };
    // A move onto `c` (after the capture test): None for the last step or a cell that is not one of its eight
    // neighbours; Back when `c` is the second-last step, which is then undone; Open when the cell holds a tile
    // that is not a step yet, which the game may add by its own rule.
    Step approach(const TilePathCell& c);
    void pushStep(const TilePathCell& c);  // a step with its marker at the centre of the previous step
    void popStep();                        // undoes the last step
    void dropPath();                       // every record untaken, every marker gone
    // Takes the cell's tile off the board: the clip leaves the game clip, and so does the step's marker
    // when `withMarker` is true (every step but the first); the cell becomes empty.
    void removeTileAt(const TilePathCell& c, bool withMarker);
    // The cell holding `record`, or false when it is no longer on the board.
    bool cellOf(const TilePathTilePtr& record, TilePathCell& out) const;

    // ---- the board ----
    // Fills every cell, column by column from the left, each from the top, with what `make` returns.
    void buildGrid(const std::function<TilePathTilePtr(int col, int row)>& make);
    // Each gap takes the nearest tile above it in its column, bottom row first; the clip falls in a tween.
    void fall();
    // Each gap left after the fall gets a new record from `make` (its clip sized, placed at its x and showing
    // its kind). The new tiles of one release all start maxi rows above their rows, maxi being one more than
    // the lowest row that receives one, and drop in a tween ending with zarovnej. `afterCell` runs for every
    // cell of the scan (bottom row first, right to left), after the cell has been handled.
    void refill(const std::function<TilePathTilePtr(int col, int row)>& make,
                const std::function<void(int col, int row)>& afterCell = {});
    void zarovnej(const rt::DisplayObjectPtr& mc, double y);

    // ---- flood fill and the no-move test ----
    // The same-kind group of unparked tiles around (x, y), eight neighbours, start cell first, depth first.
    // A tile taken by this fill has its mark `type` set to 0.
    std::vector<TilePathTilePtr> testBlock(int x, int y, double type);
    // 0 outside the grid or on an empty cell, else the tile clip's mark `type` (NaN when never marked).
    double getBlockType(int x, int y) const;
    // When no group of two or more same-kind tiles is left: listeners removed, the root's `lvlInfo` at
    // "gameOver", every unparked tile at alpha 0.5, and false. True while a move is left.
    bool checkPuzzleEnd();

    // ---- the burst ----
    // One piece thrown from (x, y), looking as `look` says (a frame of the game's piece class, or a letter).
    void explode(double x, double y, const rt::Value& look, double n = 0);
    virtual void ballBreaking(rt::Event& e);  // one frame of one piece
    std::size_t livePieces() const;

    // ---- hooks, clock and end ----
    virtual void scaleBack(const rt::DisplayObjectPtr& mc);  // end of the pulse of a tile added to the path
    virtual void hideMcScore() {}
    virtual void hideBonus() {}
    virtual void pauseGame(rt::Event* e = nullptr);
    virtual void removeListeners();  // the clock and the three stage listeners
    void startClock();               // the 1-second clock, ticking `countdown`
    // The end operation: listeners removed, the root's `score` takes the game's score, the root shows "over".
    void endWithScore();

    // The game's own set-up and input; each game writes them.
    virtual void Main() {}
    virtual void startLimit() {}
    virtual void countdown(rt::Event* e = nullptr) {}
    virtual void startDrawing(rt::Event* e = nullptr) {}
    virtual void drawing(rt::Event* e = nullptr) {}
    virtual void stopDrawing(rt::Event* e = nullptr) {}

protected:
    MainTimeline* mainRoot() const;
    // A tween of numeric properties of `target`, optionally ending with `done` (called only while the game
    // is alive).
    void tween(const rt::DisplayObjectPtr& target, std::initializer_list<std::pair<const char*, double>> props,
               double seconds, const char* transition, bool rounded = false,
               std::function<void(TilePathGame&)> done = {});
    // The game's burst piece, or null when the game throws none.
    virtual rt::MovieClipPtr newPiece() { return nullptr; }
    virtual void dressPiece(rt::MovieClip& piece, const rt::Value& look);
    // Raised above every tile that is added (the burst layer; some games also their score clip).
    virtual void raiseOverlays();
    // Throws `piece` as a burst piece that `ballBreaking` moves once a frame.
    void launchPiece(const rt::MovieClipPtr& piece);
    void landPiece(rt::MovieClip& piece);  // stops and removes one piece
    // What the game also stops when it leaves the stage (timers of its own, tweens of its host's clips).
    virtual void stopOwnEffects() {}
    // Stops the tweens of `clip` and of everything below it.
    static void removeTweensBelow(rt::DisplayObjectContainer& clip);

private:
    void exposeSlots();
    void stopClockAndInput();
    void leftStage(rt::Event& e);
    void stopEverything();

    std::weak_ptr<rt::DisplayObject> stage_;  // where the stage listeners were added
    std::vector<std::weak_ptr<rt::MovieClip>> pieces_;
};

}  // namespace lark
