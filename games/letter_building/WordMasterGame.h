// Symbol `game5_370`: game 5, WORD MASTER (the root's `game5`). Ten letters drawn once with three or four of
// A, E, I, O, U among them; a word of at most eight letters is worth its letters' points plus n × (n + 1).
// The start banner `mcStart` counts down and then starts the round (`initGame`); 90 seconds, three more for
// every word booked; on the last tick a valid new word still in the slots is booked. The tick and the
// banner's "press" state both book; the banner's "found" state tells a word found before. The root's
// challenge watch reads `tf_score` and halts the game through `removeListeners`.
#pragma once

#include <utility>
#include <vector>

#include "games/letter_building/WordBuilderGame.h"

namespace lark {

class WordMasterGame : public WordBuilderGame {
public:
    static constexpr int kTiles = 10;
    static constexpr int kLongestWord = 8;
    static constexpr double kDim = 0.5;
    static constexpr double kStartLimit = 90;
    static constexpr double kWordRowBottom = 265;  // tiles below it are in the tiles' area
    static constexpr double kTickReach = 700;      // the last tick books only with the tick left of it

    WordMasterGame();

    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr tt() const { return child<rt::MovieClip>("tt"); }

    std::vector<std::pair<double, double>> positions;  // home places [x, y], reordered by each shuffle

    void setUp();  // frame 1
    void hideAnchors();
    void randomly();
    void randomletters();
    void initGame();
    void initListeners();
    void checkFound();
    bool checkWord() override;
    void eraseWord() override;
    void shuffle(rt::Event* e = nullptr);
    void submitWord(rt::Event* e = nullptr) override;
    void countdown(rt::Event* e = nullptr) override;
    void gameOver();
    void exit(rt::Event* e = nullptr);
    void removeListeners() override;

protected:
    double lengthBonus(int n) const override { return static_cast<double>(n) * (n + 1); }
    void showReadiness(bool valid, bool foundBefore) override;
    bool acceptTile() override;

private:
    void handOver();
};

}  // namespace lark
