// Symbol `Game_tch_1459`: the play screen of the champion grids, games 70 to 75 (the child `game` of the
// level screen `ws_fairly_tch_1456`, which picks the level and holds its letters). A fixed level of 77
// letter tiles fills 7 columns by 11 rows; a path over touching tiles that spells a dictionary word of three
// or more letters scores (2 × n × n + the letters' points) × the factors of its bonus tiles, and its tiles
// fly off. Emptied cells are never refilled with playable tiles: their new tiles are parked off the board,
// so the level empties from the top down. Clearing all 77 tiles adds 2500 and shows the level screen's
// completion panel. No clock, no move limit; the exit button (or the panel's end button) ends the game.
//
// The release judges the path it ends with: its word and value are worked out again from the whole path,
// not taken from the last preview.
#pragma once

#include <string>

#include "games/tile_path/TilePathGame.h"
#include "runtime/display/TextField.h"

namespace lark {

class ChampionGridGame : public TilePathGame {
public:
    static constexpr int kLevelTiles = 77;
    static constexpr double kCompletionBonus = 2500;

    ChampionGridGame();

    rt::MovieClipPtr bar() const { return child<rt::MovieClip>("bar"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr holder() const { return child<rt::MovieClip>("holder"); }
    rt::MovieClipPtr mcScore() const { return child<rt::MovieClip>("mcScore"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_word() const { return child<rt::TextField>("tf_word"); }

    // ---- slots ----
    rt::Value fairplay;        // the level's 77 letters, column by column (the level screen's `toPlayWith`)
    rt::Value bonuses;         // the level's bonus positions, 1 to 77 in that order
    double fcount = 0;         // tiles of the level not cleared yet (77 after the build)
    double currBonus = 0;      // bonus tiles met while the grid was built
    std::string word;          // the letters of the path
    double currentScore = 0;   // the value of `word`, 0 when it is no accepted word

    void frame1();
    void Main() override;
    void startDrawing(rt::Event* e = nullptr) override;
    void drawing(rt::Event* e = nullptr) override;
    void stopDrawing(rt::Event* e = nullptr) override;
    bool checkWord() const;
    void setBc(rt::Event* e = nullptr);
    void showEnd(rt::Event* e = nullptr);
    void hideMcScore() override;
    // This screen has no clock, limit or chain rule: these do nothing.
    void startLimit() override {}
    void countdown(rt::Event*) override {}
    void decreaseLimit() {}
    void checkChain(double) {}

    // The path's letters and its value: (2 × n × n + the sum of the points) × the product of the factors.
    std::string pathWord() const;
    double pathValue() const;
    // The frame of the level screen's background that a stored choice names: the choice when it is a whole
    // number from 1 to `frames`, otherwise 1.
    static int backgroundFrame(const rt::Value& stored, int frames);

protected:
    rt::MovieClipPtr newPiece() override;
    void dressPiece(rt::MovieClip& piece, const rt::Value& look) override;
    void raiseOverlays() override;

private:
    // A parked tile's letter by English frequency, and a letter's points (the shared letter tables).
    std::string getLetteren();
    static double getPointsen(const std::string& letter);

    rt::Value levelScreen() const;  // the parent, read by name (it belongs to the word search family)
    rt::MovieClipPtr background() const;
    TilePathTilePtr makeLevelTile(int col, int row);
    TilePathTilePtr makeParkedTile(int col, int row);
    void setMarks(const TilePathCell& c, int mark, int wordMark);
    void showScore();
    void playSound(const rt::Value& sound, double volume);
};

}  // namespace lark
