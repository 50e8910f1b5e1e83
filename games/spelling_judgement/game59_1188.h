// Game 58, "SPELLING FAST": one word at a time, spelled right or wrong, judged against a time bar that
// shrinks faster with every level. Eight words make a level; a completed level earns a bonus and is saved
// in the local store "spellingfast" (`lastlevel`, `lastscore`), so a later visit can continue from it.
//
// Frames: 1 entry (the continue dialog when a level above 1 is saved), 2 "game" (level set-up and play),
// 3 "next" (level + 1, then "game"), 4 "repeat" (the score the level began with, then "game"). Every child
// of frame 2 is placed on that frame only, so each level starts with fresh buttons, panels and review.
//
// The score stays in the game until the player leaves (`exit`), which hands it to the root's result screen.
#pragma once

#include <string>

#include "runtime/events/Event.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class game59_1188 : public rt::MovieClip {
public:
    game59_1188();

    // Play modes of `gameMode`: every level set-up of the game's own frames chooses normal play. The
    // practice variant (no lives, no running bar, 15 words, a wrong press only shows the feedback) is kept
    // for a caller that starts a level with it; nothing in the application does.
    static constexpr int kNormal = 1;
    static constexpr int kPractice = 2;

    // ---- fields, in declaration order (the children are looked up by name when used) ----
    double score = 0;
    double level = 1;
    int bcc = 0;
    rt::SharedObjectPtr save59;
    rt::Value a;  // Array: the game's copy of the misspelling list, reordered before every word
    double counter = 0;
    double correct = 1;
    double lives = 3;
    double speed = 0;
    double started = 0;
    double currentScore = 0;
    int gameMode = kNormal;
    int i = 0;
    bool konec = false;
    rt::Value words;  // Array of the correct spellings shown in this level
    // False when the last `saveLast` could not be written: the level panel then says so instead of "saved".
    bool saveFlushed = true;

    // ---- frame scripts ----
    void frame1();
    void frame2() { setUpLevel(kNormal); }
    void frame3();
    void frame4();

    // The level set-up of frame 2, in the given play mode.
    void setUpLevel(int mode);

    void saveLast(double lvl, double sc);
    double getLevel() const;
    double getScore() const;
    void realStart(rt::Event* e = nullptr);
    void loadLevel(rt::Event* e = nullptr);
    void exit(rt::Event* e = nullptr);
    void resetScaler();
    void levelComplete();
    void decreaseLife();
    void showEnd();
    void tapMe(rt::Event& e);
    void setWord();
    void saveWord(const rt::Value& word);
    double randomSort(const rt::Value& x, const rt::Value& y);

    bool practice() const { return gameMode == kPractice; }
    // Words in a level of the current mode.
    int wordsPerLevel() const { return practice() ? 15 : 8; }

    // The level table: seconds per word and lives at a level.
    static double speedFor(double level);
    static double livesFor(double level);

    std::string className() const override { return "game59_1188"; }

private:
    void exposeMembers();
    void playSound(const rt::Value& sound, double volume);
    void showScore();
    void hideHeart(double index);
    void startBar(double from, double to, double seconds, void (game59_1188::*done)());
};

}  // namespace lark
