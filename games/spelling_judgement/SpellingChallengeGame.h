// Symbol `game13_572`: game 13, SPELLING CHALLENGE: one word at a time, spelled right or misspelled, judged
// with `btnCorrect` or `btnWrong` against a 20-second bar. Level n asks for n + 2 right answers; five hearts a
// level. A finished level turns the rest of the bar and the hearts left into points. The score, level and
// target live on the root (`score`, `level`, `limit`), which books the score on its "over" frame.
//
// Frame 1 ("game") is the set-up and runs again for every level: the game reaches frame 2 ("nextLevel"),
// which holds none of frame 1's children, and comes straight back, so each level starts on fresh clips.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"

namespace lark {

class SpellingChallengeGame : public rt::MovieClip {
public:
    // Frames of the level bar `scaler`: running, and the look of the bar bonus.
    enum BarFrame { kBarRunning = 1, kBarBonus = 2 };
    // The frame of the level panel `mcInfo` during play (its labels "complete" and "preload" name the others),
    // and the frame the answer indicator `mcTick` and the root's background `bc` rest on.
    static constexpr int kRestFrame = 1;

    SpellingChallengeGame();

    // ---- children placed on frame 1 ----
    rt::SpritePtr btnCorrect() const { return child<rt::Sprite>("btnCorrect"); }
    rt::SpritePtr btnWrong() const { return child<rt::Sprite>("btnWrong"); }
    rt::SpritePtr btnExit() const { return child<rt::Sprite>("btnExit"); }
    rt::MovieClipPtr mcInfo() const { return child<rt::MovieClip>("mcInfo"); }  // the level panel
    rt::MovieClipPtr scaler() const { return child<rt::MovieClip>("scaler"); }  // the level bar
    rt::MovieClipPtr mcWord() const { return child<rt::MovieClip>("mcWord"); }  // the word card, `tf_word`
    rt::MovieClipPtr mcTick() const { return child<rt::MovieClip>("mcTick"); }  // the answer indicator
    rt::DisplayObjectPtr heart(double n) const;                                 // l0 to l4
    rt::TextFieldPtr tf_limit() const { return child<rt::TextField>("tf_limit"); }
    rt::TextFieldPtr tf_level() const { return child<rt::TextField>("tf_level"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr answer() const { return child<rt::TextField>("answer"); }  // the judgement, out of sight

    // ---- fields ----
    rt::Value a;            // the word list: arrays of [correct, misspelling, optional second misspelling]
    double correct = 0;     // 1 when the word on screen is spelled right
    double speed = 0;       // seconds of the level bar
    double lives = 0;       // hearts left in the level; the heart bonus counts it down to -1
    double pIncrease = 0;   // points added at each update of the bar bonus

    // ---- members, in the order the game declares them ----
    void setWord(rt::Event* e = nullptr);       // draws the next word
    void resetScaler();                         // the level bar runs again from full; its end ends the game
    void dowrong();                             // a new word and a full bar
    void checkCorrect(rt::Event* e = nullptr);  // `btnCorrect`: the word on screen is judged spelled right
    void checkWrong(rt::Event* e = nullptr);    // `btnWrong`: the word on screen is judged misspelled
    void hideH2(const rt::Value& heart);        // a heart lost by a wrong answer has slid away
    void addScore(double x);                    // books a judgement: 1 right, 0 wrong
    void endGame(rt::Event* e = nullptr);       // `btnExit`, the bar's end and the last heart: to "over"
    void levelComplete();                       // the level's target is reached: its bonuses begin
    void heartsEffect();                        // pays the next heart left, or offers the next level
    void showNext();                            // the bar bonus is paid: the heart bonus follows
    void hideH(const rt::Value& heart);         // a heart of the bonus has arrived: 100 points
    void nextLevel(rt::Event* e = nullptr);     // the level panel's `btnNext`: the next level
    void addPoints();                           // one update of the bar bonus
    void initGame();                            // the level panel's bar has run: play starts

    // ---- frame scripts ----
    void setUpLevel();    // label "game": the level set-up
    void restartLevel();  // label "nextLevel": straight back to "game"

private:
    static rt::Value tweenCallback(std::function<void()> fn);
    static rt::Value heartCallback(std::function<void(const rt::Value&)> fn);
    std::shared_ptr<SpellingChallengeGame> me();
    void showScore();
    void showWord(const std::string& text);
    void playSound(const rt::Value& sound);
};

}  // namespace lark
