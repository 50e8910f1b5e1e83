// Symbol `Symbol11_wad_1796`: games 94 (W&C CLASSIC) and 95 (W&C TIME ATTACK), the game around the card table.
// A level is won by clearing two columns. The classic mode gives every level a fresh 2:30 clock and two more
// cards per column each level, scores the cards left (15 each, row by row) and every started 5 seconds left
// (15 each), then shows the level dialog, saves [level, score] and books the running score. The time-attack
// mode keeps seven cards a column, runs one 2:00 clock over the whole game and scores only the cards left.
// A word passes when it holds no refused fragment, is no refused word, has three letters or more and is in
// the first list, or has four letters or more and is in the second. Frames: 1 the start (a saved game
// offered, or the intro), 2 ("game") a level, 3 ("next") back to a level.
//
// Unlike a plain copy of the design: the saved pair is written out at once; a stored pair counts only as a
// whole level 0 to 99 and a finite score of at least 0; the level title's end enables play only while no
// dialog is open, and Continue only while the level still runs; the pause dialog of the start frame is wired
// there too; leaving the game's frame by any road stops its clocks.
#pragma once

#include <array>

#include "games/letter_building/WordsAndCardsTable.h"
#include "runtime/clock/Timer.h"
#include "runtime/store/SharedObject.h"

namespace lark {

class WordsAndCardsGame : public WordsAndCardsTable {
public:
    enum Frame { kStart = 1, kGame = 2, kNext = 3 };
    static constexpr double kClassic = 1, kTimeAttack = 3;  // the game's own modes
    static constexpr double kClassicLimit = 150;
    static constexpr double kTimeAttackLimit = 120;
    static constexpr double kTimeAttackCards = 6;
    static constexpr double kCardBonus = 15;
    static constexpr double kTimeBonus = 15;
    static constexpr int kSaveSlots = 12;

    WordsAndCardsGame();

    rt::MovieClipPtr mcLimit() const { return child<rt::MovieClip>("mcLimit"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::MovieClipPtr btnLoad() const { return child<rt::MovieClip>("btnLoad"); }
    rt::MovieClipPtr ccc() const { return child<rt::MovieClip>("ccc"); }
    rt::MovieClipPtr btnQuit() const { return child<rt::MovieClip>("btnQuit"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr mcDialog() const { return child<rt::MovieClip>("mcDialog"); }
    rt::MovieClipPtr mcDone() const { return child<rt::MovieClip>("mcDone"); }

    double gameMode = kClassic;  // the game's own mode, not the root's game number
    rt::SharedObjectPtr sopic_save, sopic;
    double level = 1;
    double score = 0;
    double limit = kClassicLimit;
    bool relax = false;
    double lastScore = 0;
    double diff = 2;             // columns still to clear in this level
    rt::TimerPtr tmLimit;
    double max = 0, c = 0;       // card bonus: the most cards left in a column, the row being counted
    rt::Value addingBonus = rt::Value(false);
    double bonusPoints = 0;
    rt::TimerPtr tmTimerBonus;
    double timeBonus = 0;

    void startFrame();   // frame 1
    void setUpLevel();   // frame 2
    void hideTf();
    void countdown(rt::Event* e = nullptr);
    bool checkWord(const std::string& word) const override;
    void submitWord(rt::Event* e = nullptr);
    void addFinalBonus();
    void moveDown(rt::Event* e = nullptr);
    void showEnd();
    void addTimeBonus();
    void BonusTimeTimer(rt::Event* e = nullptr);
    void showCompleteDialog();
    void showDialog(rt::Event* e = nullptr);
    void continueGame(rt::Event* e = nullptr);
    void showOver(rt::Event* e = nullptr);
    void exitGame(rt::Event* e = nullptr);
    // The saved [level, score] of the mode; [0, 0] when none is stored or it is not a pair of that form.
    std::array<double, 2> getSaved() const;
    void saveGame(double level, double score);
    void loadGame(rt::Event* e = nullptr);
    void newGame(rt::Event* e = nullptr);

    static bool validSavedPair(const rt::Value& pair);

protected:
    void startClock() override;

private:
    std::string savedKey() const;
    void click();
    void showClock();
    void stopClock();
    void wireDialog();
    bool dialogOpen() const;
    void onRemovedFromStage(rt::Event& e);
    bool levelRunning_ = false;  // from the table's build to the level end or game over
    rt::TimerPtr cardBonus_;
};

}  // namespace lark
