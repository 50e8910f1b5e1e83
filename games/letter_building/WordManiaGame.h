// Symbol `g10_475`: game 10, WORD MANIA, played in levels against a clock. Each level shows the 25 letter
// tiles of the game's frame 2 in four colours; tapped tiles spell a word worth its letters' points times the
// colour combo (1 plus the later tiles in the first tile's colour). A tile takes part in two words: after the
// first it shows as used, after the second it is gone and every later level gets two seconds less. A level
// is complete once all 25 tiles have been used; the seconds left then score ten each. Two refreshes a game
// deal new letters for five seconds each. Frames: 1 the first values, 2 a level ("LEVEL"), 3 ("next") the
// next level, "exit" the way out to the menu.
//
// Unlike a plain copy of the design: a word is booked only while the submit button shows an accepted word
// (an empty word books nothing); a level is complete once 25 tiles or more have been used; a refresh that
// takes the clock to 0 or below ends the game at once outside relax mode (and never in relax mode); the level
// bonus counts only seconds left above 0; a tile's colour is never frame 0; taking the clock's handler off
// also stops the clock, and leaving the frame by any road stops it.
#pragma once

#include <vector>

#include "games/letter_building/TypedLettersGame.h"
#include "runtime/clock/Timer.h"

namespace lark {

class WordManiaGame : public TypedLettersGame {
public:
    enum Frame { kFirstValues = 1, kLevel = 2, kNextLevel = 3 };
    enum PanelFrame { kPanelRest = 1, kPanelEnd = 2, kPanelPause = 3 };
    enum InfoFrame { kInfoNew = 1, kInfoFound = 2 };
    static constexpr int kLevelTiles = 25;
    static constexpr int kLongestWord = 10;
    static constexpr double kFirstLimit = 120;
    static constexpr double kRefreshes = 2;
    static constexpr double kRefreshCost = 5;
    static constexpr double kUsedUpCost = 2;
    static constexpr double kInWordScale = 0.5;
    static constexpr double kRestScale = 0.899;

    WordManiaGame();

    rt::MovieClipPtr btnBack() const { return child<rt::MovieClip>("btnBack"); }
    rt::MovieClipPtr btnBack2() const { return child<rt::MovieClip>("btnBack2"); }
    rt::MovieClipPtr btnRefresh() const { return child<rt::MovieClip>("btnRefresh"); }
    rt::MovieClipPtr btnPause() const { return child<rt::MovieClip>("btnPause"); }
    rt::MovieClipPtr btnEnd() const { return child<rt::MovieClip>("btnEnd"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr mcLevel() const { return child<rt::MovieClip>("mcLevel"); }
    rt::MovieClipPtr tt() const { return child<rt::MovieClip>("tt"); }
    rt::TextFieldPtr tf_combo() const { return child<rt::TextField>("tf_combo"); }
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    rt::TextFieldPtr tf_level() const { return child<rt::TextField>("tf_level"); }
    rt::TextFieldPtr tf_time() const { return child<rt::TextField>("tf_time"); }

    double level = 1;
    double count = 0;                      // words booked
    double origLimit = kFirstLimit;        // seconds a new level gets
    double ref = kRefreshes;               // refreshes left in the game
    double limit = kFirstLimit;            // seconds left in the level
    std::vector<rt::MovieClipPtr> letters; // the level's tiles, in registration order
    double done = 0;                       // tiles of the level used at least once
    std::vector<rt::MovieClipPtr> pushed;  // tiles of the typed word, in order
    double combo = 1;
    double posX = 0;                       // home x of `tf_current`
    double paused = 0;                     // 1 while paused
    double gameMode = 1;                   // the game's own mode (1 levels); read by the level banner
    rt::TimerPtr tm;                       // the level clock

    void firstValues();  // frame 1
    void setUpLevel();   // frame 2
    void nextLevel();    // frame 3
    void initLetter(const rt::MovieClipPtr& tile);
    void typeLetter(rt::Event* e) override;
    void checkCombo();
    void setCurrentScore();
    void erase(rt::Event* e = nullptr) override;
    void eraseAll(rt::Event* e = nullptr);
    void submitWord(rt::Event* e = nullptr) override;
    void BackPos();
    void refreshMe(rt::Event* e = nullptr);
    void countdown(rt::Event* e = nullptr);
    void pauseGame(rt::Event* e = nullptr) override;
    void endGame(rt::Event* e = nullptr);
    void finish(rt::Event* e = nullptr) override;
    void exit(rt::Event* e = nullptr) override;

    // The colour of a typed letter by its tile's background frame.
    static std::uint32_t letterColour(int frame);
    static int faceFrame(const rt::MovieClipPtr& tile);

private:
    void dealLetter(const rt::MovieClipPtr& tile);
    void colourWord();
    void stopClock();
    void onRemovedFromStage(rt::Event& e);
};

}  // namespace lark
