// Symbol `Game_eevrywhere_1430`: the board of game 69 (WORDS EVERYWHERE), 8 by 8 letter tiles of 55 pixels in
// which up to 16 words of the basic English list are hidden in straight lines; every other cell is a random
// letter. The player drags paths as on game 4's board; every dictionary word of three letters or more scores
// where it lies: its path is drawn for good in the next of four colours, the same path cannot score again
// ("ALREADY FOUND!"), and words of five letters or more earn a length bonus with a banner. Tiles never move,
// there is no sound and the clock never counts. The display options change the lines' alpha, the background
// and the letter size.
//
// Unlike a plain copy of the design, the board saves under keys of its own in the saved-games store
// (`everywhere`, 256 values; `everywhere_score`; `everywhere_found`, the scored path keys), so game 4's saved
// board is never touched, and offers a saved board back through its own question as game 4 does: "load"
// rebuilds the letters, the score and the scored paths (keys and lines), "new" voids the save. A press on
// the save button while a path is held stores the board as it lies.
#pragma once

#include <array>
#include <cstdint>

#include "games/word_chain/WordChainBoard.h"

namespace lark {

class WordsEverywhereHost;

class WordsEverywhereBoard : public WordChainBoard {
public:
    static constexpr const char* kBoardKey = "everywhere";
    static constexpr const char* kScoreKey = "everywhere_score";
    static constexpr const char* kFoundKey = "everywhere_found";

    WordsEverywhereBoard();

    rt::MovieClipPtr canvas2() const { return child<rt::MovieClip>("canvas2"); }
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr lines() const { return child<rt::MovieClip>("lines"); }
    rt::MovieClipPtr mcTf() const { return child<rt::MovieClip>("mcTf"); }
    rt::MovieClipPtr btnAlpha() const { return child<rt::MovieClip>("btnAlpha"); }
    rt::MovieClipPtr btnBc() const { return child<rt::MovieClip>("btnBc"); }
    rt::MovieClipPtr btnSize() const { return child<rt::MovieClip>("btnSize"); }

    double tloustka = 15;  // thickness of the path lines
    double alfa = 1;       // alpha of the path lines
    std::array<std::uint32_t, 4> colors{0xC2D880, 0xB3D9FF, 0xFF87FF, 0xFFCC80};
    double currColor = 0;  // index into colors of the path being dragged and of the next scored path
    rt::Value wordlist1;   // the basic English list, shuffled at set-up
    rt::Value wordList;    // the same array
    rt::Value usedWords;   // the hidden words
    rt::Value newwords;    // the letter grid, newwords[row][column]
    rt::Value visited;     // keys of the scored paths
    rt::Value all_tiles;   // the letter clips of every tile (letter-size option)
    double bonus = 0;
    double alphaValue = 1;
    double bcValue = 1;
    double sizeValue = 1;

    rt::Value placeLetters();
    void hideMcTf();
    void setAlpha(rt::Event* e = nullptr);
    void setBc(rt::Event* e = nullptr);
    void setSize(rt::Event* e = nullptr);
    void resetTiles() override;
    bool checkWord() const override;
    void countdown(rt::Event* e = nullptr) override;
    void saveGame(rt::Event* e = nullptr) override;
    void initGame() override;

    // The path's key: column and row of every cell in path order, in decimal, without separators.
    std::string pathKey() const;
    // 150 → "02:30", 3725 → "01:02:05".
    static std::string convertToHHMMSS(double seconds);
    static std::string doubleDigitFormat(double n);
    // The length bonus of a word of `letters` letters and its banner ("" for none).
    static std::pair<double, std::string> lengthBonus(int letters);

protected:
    void setUp() override;
    rt::MovieClipPtr makeTile() const override;
    rt::TextFieldPtr letterField(const rt::MovieClipPtr& tile) const override;
    void beforeBuild(bool resuming) override;
    std::shared_ptr<WordChainCell> buildCell(int col, int row, bool resuming) override;
    void afterBuild() override;
    void onJoined(WordChainCell&) override {}
    void onLeft(WordChainCell&) override {}
    void rebuildPreview() override;
    void showPoints() override;
    void judgeRelease() override;
    void clearPathLine() override;
    SaveKeys saveKeys() const override { return {kBoardKey, kScoreKey, "wordconnect_freshsave", 256}; }
    bool validSavedExtras(const rt::Value& data) const override;
    void stopTweens() override;

private:
    std::shared_ptr<WordsEverywhereHost> everywhereHost() const;
    // Draws a path through the centres of its cells on a layer, in the line style of the board.
    void drawPathLine(const rt::MovieClipPtr& layer, const std::vector<Cell>& cells, std::uint32_t colour) const;
    static std::vector<Cell> cellsOfKey(const std::string& key);
    static bool validKey(const rt::Value& key);
    void scoreWord();
};

}  // namespace lark
