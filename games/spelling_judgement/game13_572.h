// Game 13, SPELLING CHALLENGE: one word at a time, spelled right or misspelled, judged with `btnCorrect` or
// `btnWrong` against a 20-second bar. Level n asks for n + 2 right answers; five hearts a level. A finished
// level turns the rest of the bar and the hearts left into points. The score, level and target live on the
// root (`score`, `level`, `limit`), which books the score on its "over" frame.
//
// Frame 1 ("game") is the set-up and runs again for every level: the game reaches frame 2 ("nextLevel"),
// which holds none of frame 1's children, and comes straight back, so each level starts on fresh clips.
#pragma once

#include <memory>
#include <string>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Value.h"

namespace lark {

class MainTimeline;

class game13_572 : public rt::MovieClip {
public:
    game13_572();

    // ---- fields ----
    rt::Value a;            // the word list: arrays of [correct, misspelling, optional second misspelling]
    double correct = 0;     // 1 when the word on screen is spelled right
    double speed = 0;       // seconds of the level bar
    double lives = 0;       // hearts left in the level; the heart bonus counts it down to -1
    double pIncrease = 0;   // points added at each update of the bar bonus

    // ---- members, in the order the game declares them ----
    void setWord(rt::Event* e = nullptr);
    double randomSort(const rt::Value& x, const rt::Value& y);
    void resetScaler();
    void dowrong();
    void checkCorrect(rt::Event* e = nullptr);
    void checkWrong(rt::Event* e = nullptr);
    void hideH2(const rt::Value& heart);
    void addScore(double x);
    void endGame(rt::Event* e = nullptr);
    void levelComplete();
    void heartsEffect();
    void showNext();
    void hideH(const rt::Value& heart);
    void nextLevel(rt::Event* e = nullptr);
    void addPoints();
    void initGame();
    void frame1();
    void frame2();

    std::string className() const override { return "game13_572"; }

private:
    std::shared_ptr<MainTimeline> mainRoot() const;
    std::shared_ptr<game13_572> me();
    void showScore();
    void showChild(const std::string& name, bool shown);
    void setField(const std::string& name, const std::string& text);
    void playSound(const rt::Value& sound);
};

}  // namespace lark
