// Symbol `game9_454`: game 9, WORD FLOOD (the root's `g9`). Letter tiles drop on a timer into the free places
// of a field of 35 (the field cells register themselves; the 35th starts the game with nine tiles and the
// drop timer, 1600 ms). Tapped tiles spell a word; a dictionary word can be submitted, which frees its
// places, scores the letters' points (the last letter twice) plus the square of the length, shortens the
// drop interval by 15 ms down to 790 ms and drops one tile at once. A drop that finds the field full ends
// the game. The root's challenge watch reads `tf_score` and stops `tm`.
//
// Unlike a plain copy of the design: taking the drop handler off also stops the timer, and leaving the
// game's frame by any road stops the drop timer and any pending score flash.
#pragma once

#include <vector>

#include "games/letter_building/TypedLettersGame.h"
#include "runtime/clock/Timer.h"

namespace lark {

class WordFloodGame : public TypedLettersGame {
public:
    enum ButtonFrame { kIdle = 1, kActive = 2 };  // btnErase and btnPause
    enum EndPanelFrame { kPanelRest = 1, kPanelDialog = 2 };
    static constexpr int kPlaces = 35;
    static constexpr int kOpeningTiles = 9;
    static constexpr int kLongestWord = 10;
    static constexpr double kFirstDelay = 1600;
    static constexpr double kStep = 15;
    static constexpr double kSpeedUpAbove = 800;
    static constexpr double kOutOfSight = 3000;

    WordFloodGame();

    rt::MovieClipPtr btnErase() const { return child<rt::MovieClip>("btnErase"); }
    rt::MovieClipPtr btnPause() const { return child<rt::MovieClip>("btnPause"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr bc() const { return child<rt::MovieClip>("bc"); }
    rt::TextFieldPtr tf_points() const { return child<rt::TextField>("tf_points"); }
    rt::TextFieldPtr tf_found() const { return child<rt::TextField>("tf_found"); }

    std::vector<rt::MovieClipPtr> blocks;  // the registered places, in the random order fixed at the start
    double count = 0;                      // places registered
    std::vector<rt::MovieClipPtr> pushed;  // tiles of the typed word, in typing order
    double current = 0;                    // value of the typed word
    std::vector<rt::MovieClipPtr> a_l;     // every tile created
    rt::TimerPtr tm;                       // the drop timer (the root's challenge stop reaches it by name)
    double speed = kFirstDelay;
    bool paused = false;
    bool end = false;
    double gameMode = 1;                   // the game's own mode: nine opening tiles

    void setUp();  // frame 1
    void initBc(const rt::MovieClipPtr& cell);
    void setLetter(rt::Event* e = nullptr);
    void addLetter(const rt::MovieClipPtr& block);
    void typeLetter(rt::Event* e) override;
    void submitWord(rt::Event* e = nullptr) override;
    void erase(rt::Event* e = nullptr) override;
    void showScore(double value);
    void hideScore(rt::Event* e = nullptr);
    void pauseGame(rt::Event* e = nullptr) override;
    void hideLetters();
    void showLetters();
    void showDialog(rt::Event* e = nullptr);
    void finish(rt::Event* e = nullptr) override;
    void exit(rt::Event* e = nullptr) override;
    // The value of a word typed in this order: the last letter twice, then the square of the length.
    static double valueOf(const std::vector<double>& points);

private:
    void click();
    void stopDrops();
    void onRemovedFromStage(rt::Event& e);
    std::vector<rt::TimerPtr> flashes_;  // score flashes not yet over
};

}  // namespace lark
