// The tile-row word game of game 52: a board of letter tiles (`Tile53`, built into `holder` from a map of cell
// codes) tapped one after another into a word shown in nine centred letter boxes (`mcWord.c1`..`c9`). The last
// tapped tile can be tapped again to take it back. A word is worth its letters' points times the colour
// multiplier (1 plus the later tiles of the first tile's colour); a dictionary word pulses and is booked by a
// tap on the word display or the space key: each tile flies a "+N" label; without a multiplier the tiles
// leave the board, with one they drop back in place with new letters and colours. A tap on the background
// clears the word. This class is the board; the tower (the board's letters, locks, saved position) is the
// subclass.
#pragma once

#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "shared/clips/Tile53.h"

namespace lark {

class TileRowWordGame : public rt::MovieClip {
public:
    enum HideFrame { kPointsShown = 1, kPointsHidden = 2 };
    enum MarkFrame { kMarkOff = 1, kMarkOn = 2 };
    static constexpr int kBoxes = 9;
    static constexpr double kBoxStep = 48;
    static constexpr double kBoxShift = 24;
    static constexpr double kTileScale = 1.2;
    static constexpr double kHolderScale = 0.9;

    // ---- children placed by the document ----
    rt::MovieClipPtr holder() const { return child<rt::MovieClip>("holder"); }
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr mcWord() const { return child<rt::MovieClip>("mcWord"); }
    rt::MovieClipPtr box(int n) const;
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_total() const { return child<rt::TextField>("tf_total"); }
    rt::MovieClipPtr mcCurrent() const { return child<rt::MovieClip>("mcCurrent"); }
    rt::MovieClipPtr mcCombo() const { return child<rt::MovieClip>("mcCombo"); }
    rt::MovieClipPtr btnHide() const { return child<rt::MovieClip>("btnHide"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr btnSubmit() const { return child<rt::MovieClip>("btnSubmit"); }
    rt::MovieClipPtr btnSave() const { return child<rt::MovieClip>("btnSave"); }

    // ---- state ----
    std::vector<std::vector<rt::Value>> map;  // the cell codes the board is built from
    std::vector<std::vector<std::shared_ptr<Tile53>>> grid;  // the tiles, grid[row][column]
    std::vector<std::shared_ptr<Tile53>> all;  // every tile, row by row
    double removed = 0;                        // tiles off the board (empty cells included)
    double spacer = 2;
    std::vector<std::shared_ptr<Tile53>> retez;  // the tiles of the word, in tapping order
    std::shared_ptr<Tile53> lastMc;
    std::string word;
    double currentScore = 0;
    double combo = 1;
    double bColor = 1;                         // colour of the word's first tile
    double score = 0;

    void buildMap();
    void clickTile(rt::Event* e);
    void setX();
    void moveKostkyLeft();
    void moveKostkyRight();
    void moveKostkyBack();
    void removeKostky();
    void AddComboPoints();
    void RemoveComboPoints();
    void testWord();
    bool checkWord() const;
    void scaleC();
    void stopScale();
    void disableSubmit();
    void submitKey(rt::Event* e);
    void submit(rt::Event* e = nullptr);
    void erase(rt::Event* e = nullptr);
    void disable();
    void showEnd();
    void hidePoints(rt::Event* e = nullptr);
    void submitGame(rt::Event* e = nullptr);
    void endMe();

    static std::string letterOf(const rt::MovieClipPtr& tile);
    static double colourOf(const rt::MovieClipPtr& tile) { return tile ? tile->get("f").toNumber() : 0; }
    static void setLetter(const std::shared_ptr<Tile53>& tile, const std::string& letter);
    static double getPointsen(const std::string& letter);
    static std::string getLetteren();
    // A colour index from a draw, 1 to 4 (never 0).
    static double drawColour();

protected:
    TileRowWordGame();
    // The letter and colour of a tile while the board is built.
    virtual void fillCell(const std::shared_ptr<Tile53>& tile, int row, int column, const rt::Value& code) = 0;
    // A tile a word without a multiplier takes off the board.
    virtual void tileTaken(const std::shared_ptr<Tile53>& tile) = 0;
    // A new letter for a tile a word with a multiplier renews in place.
    virtual void renewLetter(const std::shared_ptr<Tile53>& tile) = 0;
    bool multiplayer() const;
    // Space on the stage submits a valid word (wired at the start, dropped at the end).
    void listenForKeys();
    void stopListening();

private:
    void showWordValue();
    // The word display emptied after a booking or a clear: no tiles, no value, multiplier 1.
    void clearWord();
    double sumOf(std::size_t tiles) const;
    void onRemovedFromStage(rt::Event& e);
    std::weak_ptr<rt::EventDispatcher> keys_;  // the stage that takes the space key
};

}  // namespace lark
