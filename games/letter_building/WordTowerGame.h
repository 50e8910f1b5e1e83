// Symbol `_53_game_53_1073`: game 52, WORD TOWER, a tile-row word game on a tower of 10 rows of 7 tiles. Only
// unlocked tiles can be tapped: row 0 at first, and each tile below one that a word takes away. A vowel rule
// keeps two or three vowels (A, E, I, O, U, Y) among the tiles that can be played; three mixes ("skips")
// redraw all playable letters. The save button leaves a tower in the saved-games store (as cell codes: a
// letter and its colour digit for an unlocked tile, 1 for a locked one, 0 for an empty cell); the dialog
// `dialogSave` offers it at the next start, outside multiplayer turns and challenges. The help panel `howto`
// drops in and slides away.
//
// Unlike a plain copy of the design: a stored tower is offered and resumed only when it is 10 rows of 7 valid
// cell codes with a score above 0 and 0 to 3 skips (otherwise a fresh tower starts and the store is left as
// it is); a tile's colour is never frame 0; leaving the game's frame stops its tweens and the space key.
#pragma once

#include <string>
#include <vector>

#include "games/letter_building/TileRowWordGame.h"

namespace lark {

class WordTowerGame : public TileRowWordGame {
public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 7;
    static constexpr double kSkips = 3;
    static constexpr double kHelpShownY = 301.65;
    static constexpr double kHelpHiddenY = -808;

    WordTowerGame();

    rt::MovieClipPtr btnMix() const { return child<rt::MovieClip>("btnMix"); }
    rt::MovieClipPtr btnHelp() const { return child<rt::MovieClip>("btnHelp"); }
    rt::MovieClipPtr howto() const { return child<rt::MovieClip>("howto"); }
    rt::MovieClipPtr efekt() const { return child<rt::MovieClip>("efekt"); }
    rt::MovieClipPtr dialogSave() const { return child<rt::MovieClip>("dialogSave"); }

    std::vector<std::string> firstLetters;  // the 7 letters of row 0 of a fresh tower
    double samohlasky = 0;                  // vowels among the playable tiles
    double vowels = 0;                      // vowels of the last mix draw
    double skips = kSkips;                  // mixes left
    std::vector<std::shared_ptr<Tile53>> newLetters;  // the tiles a mix redraws
    rt::Value saved = rt::Value(false);     // true: the board is built from the saved tower (the dialog sets it)

    void setUp();  // frame 1
    void generateFirst();
    void checkSamohlasky(const std::shared_ptr<Tile53>& tile);
    void explode(const std::shared_ptr<Tile53>& tile);
    void mix(rt::Event* e = nullptr);
    void randomLetters();
    void saveGame(rt::Event* e = nullptr);
    void loadGame();
    void showHelp(rt::Event* e = nullptr);
    void closeHelp(rt::Event* e = nullptr);

    // The cell code of a tile at save time.
    static rt::Value cellCode(const Tile53& tile);
    // A stored tower that may be offered and resumed: its board, score and skips as told above.
    static bool validSave(const rt::Value& board, const rt::Value& score, const rt::Value& skips);
    static bool validCell(const rt::Value& code);

protected:
    void fillCell(const std::shared_ptr<Tile53>& tile, int row, int column, const rt::Value& code) override;
    void tileTaken(const std::shared_ptr<Tile53>& tile) override;
    void renewLetter(const std::shared_ptr<Tile53>& tile) override;

private:
    rt::Value stored(const std::string& key) const;
    bool savedTowerWaiting() const;
    void showSkips();
};

}  // namespace lark
