// Symbol `ws400_150_1544`: game 81, "D-E 150", the root's instance `ws`. Its level screen shows the 150 levels
// of the level bank (NumberedCategoryBank) fifteen to a page on the buttons `holder.b1` to `b15`, with each
// level's best bonus, the series total, and three settings: sound, relax (bonuses neither booked nor shown)
// and a light or dark background. A level button opens the puzzle (LevelSeriesPuzzle) on the frame "game";
// the puzzle books a finished level here through saveDone and comes back through the frame "menu". Game 81
// never shows the result screen. Everything lives in the store "zm8eccbdvii".
//
// Frames: 1 the store's defaults (then plays on), 2 "menu" (the level screen, stopped), 3 "game" (the puzzle).
#pragma once

#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class LevelSeriesButton;

class LevelSeriesScreen : public rt::MovieClip {
public:
    LevelSeriesScreen();

    static constexpr int kGame = 81;
    enum Frame { kStore = 1, kLevels = 2, kPuzzle = 3 };
    static constexpr double kPerPage = 15;
    static constexpr double kPages = 10;
    static constexpr double kFirstFinish = 50;
    // Stored level states besides a best bonus.
    static constexpr double kNeverFinished = -1;
    static constexpr double kFinishedNoBonus = -2;
    // The stored settings: background 1 light, 2 dark; relax 1 normal play, 2 relaxed.
    static constexpr double kLight = 1, kDark = 2;
    static constexpr double kNormal = 1, kRelaxed = 2;

    // ---- instances of the level screen ----
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::MovieClipPtr holder() const { return child<rt::MovieClip>("holder"); }
    rt::MovieClipPtr button(const std::string& name) const { return child<rt::MovieClip>(name); }
    std::shared_ptr<LevelSeriesButton> levelButton(int k) const;  // holder.b1 to holder.b15
    rt::TextFieldPtr tf_overall() const { return child<rt::TextField>("tf_overall"); }
    rt::TextFieldPtr tf_page() const { return child<rt::TextField>("tf_page"); }

    rt::SharedObjectPtr sopic_ws400;  // the store "zm8eccbdvii"
    rt::Value a;                      // the level bank: index L for level L
    double level = 1;                 // the level played (the puzzle's next button raises it)
    double page = 1;
    double totalPages = kPages;
    std::string words, cat;           // the level's words and category, written by the puzzle
    double gameMode = 1;              // the level last started from a button
    double overall = 0;               // the series total as shown

    void frame1();
    void frame2();
    void initLevels();
    void setInfo();
    void setPagePrev(rt::Event* e = nullptr);
    void setPageNext(rt::Event* e = nullptr);
    void startLevel(rt::Event* e);
    // Books a finished level: the first finish adds 50, a normal finish adds its bonus (never less than 0)
    // and keeps the best; the screen will reopen on the page of the next level.
    void saveDone(double level, double score);
    void checkTotal();
    void submitTotal(rt::Event* e = nullptr);
    void setBc(rt::Event* e = nullptr);
    void setRelax(rt::Event* e = nullptr);
    void exitMenu(rt::Event* e = nullptr);
    void mute(rt::Event* e = nullptr);
    void setMute();
    void playClick();
    // The level screen's own sound player: no stored mute test, only the global volume silences it.
    void playSound(const rt::Value& sound, const rt::Value& volume, const rt::Value& loops = rt::Value(0),
                   const rt::Value& startTime = rt::Value(0));

    // A stored value, or `fallback` when the store lacks it.
    rt::Value stored(const std::string& key) const;
    double storedNumber(const std::string& key) const;
    // The page a finished level sends the screen to (the page after a page's last level; at most 10).
    static double pageAfter(double level);
    // A stored page as the screen uses it: a whole number from 1 to 10, else 1.
    static double usablePage(const rt::Value& stored);
};

}  // namespace lark
