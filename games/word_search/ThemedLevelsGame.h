// Symbol `gameWs_ftw_1508`: game 78, "DAVE VADAR AZERU", a themed word search played level by level through
// one block of the theme bank (CategoryWordBank). Game 78 plays block 3: entries 41 to 80, all "MEDIUM",
// counted 1 to 40. Each level hides up to 4 words of 3 to 7 letters of its theme in a 7 x 7 grid (the block's
// difficulty sets the grid and the words: 5 x 5 and 3 for "EASY", 9 x 9 and 5 for "HARD"); a finished level
// adds 50 and the bonus left to the root's `score`, the running total, and saves [level, score] for the
// block in the store "finditS", from which a later visit may continue. The game never shows the result
// screen: its completion panel submits the total, and every way out leads to the menu.
//
// Frames: 1 the start (and the continue-or-new dialog while a block is saved), 2 "game" (a level, stopped),
// 3 "restart" (back to "game" for the next level), 4 "exit" and 5 "submit" (never reached).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "games/word_search/LetterBoxPuzzle.h"
#include "runtime/store/SharedObject.h"

namespace lark {

class ThemedLevelsGame : public LetterBoxPuzzle {
public:
    ThemedLevelsGame();

    static constexpr int kGame = 78;
    static constexpr int kBlock = 3;  // the block game 78 plays
    enum Frame { kStart = 1, kLevel = 2, kRestart = 3 };
    static constexpr double kLevelPoints = 50;
    static constexpr double kStartBonus = 75;
    static constexpr double kFoundBonus = 25;
    enum PopupFrame { kPopupPlay = 2 };
    enum BackdropFrame { kBackdropPlay = 2 };

    // ---- instances ----
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr blocker() const { return child<rt::MovieClip>("blocker"); }
    rt::MovieClipPtr btnLoad() const { return child<rt::MovieClip>("btnLoad"); }
    rt::MovieClipPtr btnNew() const { return child<rt::MovieClip>("btnNew"); }
    rt::MovieClipPtr ccc() const { return child<rt::MovieClip>("ccc"); }
    rt::MovieClipPtr mcEfekt() const { return child<rt::MovieClip>("mcEfekt"); }
    rt::TextFieldPtr tf_diff() const { return child<rt::TextField>("tf_diff"); }

    // ---- the blocks of the bank ----
    struct Block {
        int first, last;
        double maxLevels;
        double shownOffset;  // the level counter shows level - shownOffset
    };
    static Block blockOf(double mode);
    // The level counter of a block: "7/40".
    static std::string counterText(double mode, double level);
    static std::string saveKey(double mode) { return "saved" + rt::numberToString(mode); }

    rt::Value bank;              // the 120 entries of the theme bank, entry n at index n - 1
    double gameMode = kBlock;    // the block played (read by the level banner)
    double level = 1;            // the bank entry played
    double maxLevels = 120;      // levels in the block (read by the level banner)
    rt::SharedObjectPtr sopic_save;  // the store "finditS"
    std::string foundW;          // the word found last (read by the found-word popup)
    double chosenBc = 1;
    double bcStyle = 1;          // set at every level, read by nothing

    void frame1();
    void frame2();
    void frame3();
    void newGame(rt::Event* e = nullptr);
    void loadGame(rt::Event* e = nullptr);
    void saveGame(double level, double score);
    void showComplete();
    void endGame();
    void exit(rt::Event* e = nullptr);
    void changeBc(rt::Event* e = nullptr);

    void playClick() override;
    void nextLevel() override { level += 1; }
    void finalRestart() override;
    void exitMenu(rt::Event* e = nullptr) override;
    double submittedScore() const override;

protected:
    void layOutWordList() override;
    void wordFound(const std::string& word) override;
    void showCompl() override;
    Look markerLook() const override { return lookOf(diff); }

private:
    rt::Value entry(double n) const;
    rt::Value savedOf(double mode) const;
    void writeSave(const rt::Value& value);
    void flushSave();
};

}  // namespace lark
