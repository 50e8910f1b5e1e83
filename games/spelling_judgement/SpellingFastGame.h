// Symbol `game59_1188`: game 58, "SPELLING FAST": one word at a time, spelled right or wrong, judged against
// a time bar that shrinks faster with every level. Eight words make a level; a completed level earns a bonus
// and is saved in the local store "spellingfast" (`lastlevel`, `lastscore`), so a later visit can continue
// from it.
//
// Every child of the level frame ("game") is placed on that frame only, so each level starts with fresh
// buttons, panels and review.
//
// The score stays in the game until the player leaves (`exit`), which hands it to the root's result screen.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SpellingFastLevelCompletePanel;
class SpellingFastLevelFailedPanel;
class SpellingFastWordReview;

class SpellingFastGame : public rt::MovieClip {
public:
    // The game's frames.
    enum Frame {
        kEntryFrame = 1,        // the continue dialog when a level above 1 is saved
        kLevelFrame = 2,        // "game": level set-up and play
        kNextLevelFrame = 3,    // "next": level + 1, then "game"
        kRepeatLevelFrame = 4,  // "repeat": the score the level began with, then "game"
    };
    // The frame the level-complete panel's notice `mcSaved` plays from to say the level was saved (its label
    // "failed" says it could not be).
    static constexpr int kNoticeSavedFrame = 2;
    // The frame the right/wrong marker `mcTick` rests on, empty (its labels "correct" and "wrong" show).
    static constexpr int kMarkerRestFrame = 1;

    SpellingFastGame();

    // ---- children: the continue dialog on the entry frame, the rest on the level frame ----
    rt::MovieClipPtr mcSaved() const { return child<rt::MovieClip>("mcSaved"); }  // the continue dialog
    rt::MovieClipPtr btnOver() const { return child<rt::MovieClip>("btnOver"); }  // the exit button
    rt::MovieClipPtr answerButton(int n) const;                                   // btn1 right, btn0 wrong
    rt::MovieClipPtr mcLives() const { return child<rt::MovieClip>("mcLives"); }  // hearts l0 to l2
    rt::MovieClipPtr scaler() const { return child<rt::MovieClip>("scaler"); }    // the time bar
    rt::MovieClipPtr mcTick() const { return child<rt::MovieClip>("mcTick"); }    // the right/wrong marker
    rt::DisplayObjectPtr tff() const { return getChildByName("tff"); }            // the question under the word
    rt::TextFieldPtr tf_word() const { return child<rt::TextField>("tf_word"); }
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    std::shared_ptr<SpellingFastWordReview> mcWords() const;
    std::shared_ptr<SpellingFastLevelCompletePanel> mcLevel() const;
    std::shared_ptr<SpellingFastLevelFailedPanel> mcFail() const;

    // Play modes of `gameMode`: every level set-up of the game's own frames chooses normal play. The
    // practice variant (no lives, no running bar, 15 words, a wrong press only shows the feedback) is kept
    // for a caller that starts a level with it; nothing in the application does.
    static constexpr int kNormal = 1;
    static constexpr int kPractice = 2;

    // ---- fields, in declaration order ----
    double score = 0;
    double level = 1;               // the level played; the level banner shows it
    int bcc = 0;                    // colour scheme of the texts: 2 writes them white
    rt::SharedObjectPtr savedGame;  // the store "spellingfast": `lastlevel`, `lastscore`
    rt::Value a;                    // Array: the game's copy of the misspelling list, reordered before every word
    double counter = 0;             // words shown in this level
    double correct = 1;             // 1 when the word on screen is spelled right
    double lives = 3;               // lives left in this level
    double speed = 0;               // seconds the bar takes per word
    double started = 0;             // 1 once the start fill has run and answers count
    double currentScore = 0;        // the score the level began with ("repeat" restores it)
    int gameMode = kNormal;
    int i = 0;                      // the loop counter of the hearts in the level set-up
    bool konec = false;             // the level has ended in failure (the failed panel is up)
    rt::Value words;                // Array of the correct spellings shown in this level
    // False when the last `saveLast` could not be written: the level panel then says so instead of "saved".
    bool saveFlushed = true;

    // ---- frame scripts ----
    void enter();                                   // the entry: the store, and the continue dialog or play
    void setUpNormalLevel() { setUpLevel(kNormal); }  // "game"
    void goToNextLevel();                           // "next"
    void repeatLevel();                             // "repeat"

    // The level set-up of the level frame, in the given play mode.
    void setUpLevel(int mode);

    void saveLast(double lvl, double sc);    // writes `lastlevel` and `lastscore` and flushes
    double getLevel() const;                 // the saved level (NaN without the store)
    double getScore() const;                 // the saved score (0 unless a number)
    void realStart(rt::Event* e = nullptr);  // the dialog's new game: level 1, score 0, saved
    void loadLevel(rt::Event* e = nullptr);  // the dialog's continue: the saved level and score
    void exit(rt::Event* e = nullptr);       // a result panel's `btnOver`: the score to the root, "over"
    void resetScaler();                      // the next word with a full bar, or the level's end
    void levelComplete();                    // the level's words are done: bonus, save, the panel
    void decreaseLife();                     // the bar ran out: a life and 10 points
    void showEnd();                          // the last life is gone: the failed panel
    void tapMe(rt::Event& e);                // `btn1` (right) or `btn0` (wrong) judges the word
    void setWord();                          // draws the next word
    void saveWord(const rt::Value& word);    // adds a shown word to the review

    bool practice() const { return gameMode == kPractice; }
    // Words in a level of the current mode.
    int wordsPerLevel() const { return practice() ? 15 : 8; }

    // The level table: seconds per word and lives at a level.
    static double speedFor(double level);
    static double livesFor(double level);

private:
    static constexpr const char* kStore = "spellingfast";
    static constexpr double kFastest = 1.6;  // the bar never runs faster than this
    static constexpr double kStartFillSeconds = 1.5;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;

    void playSound(const rt::Value& sound, double volume);
    void showScore();
    void hideHeart(double index);
    void startBar(double from, double to, double seconds, void (SpellingFastGame::*done)());
};

}  // namespace lark
