// Symbol `game_Worder_1401`: game 68, WORDER. Eight letters drawn once with exactly three of A, E, I, O, U
// among them; 121 seconds (clock rule 3 of the word builders) to book as many different words as possible.
// A word is worth its letters' points plus the square of its length. Bonuses: every fifth word, words of
// five to eight letters, every tile used, every tile a first letter; while one bonus notice is on the board
// further bonuses play the `mcExtra` effect instead (their points count all the same). The clearing switch
// (the "worder" store's `clearing`: 1 clears the slots after each word, 2 keeps them) carries over to the
// next game.
#pragma once

#include <vector>

#include "games/letter_building/WordBuilderGame.h"

namespace lark {

class WorderGame : public WordBuilderGame {
public:
    enum ClearFrame { kClearing = 1, kKeeping = 2 };
    enum Bonus { kFiveWords = 1, kEightLetters = 2, kSevenLetters = 3, kAllUsed = 4, kSixLetters = 5,
                 kFirstLetters = 6, kFiveLetters = 7 };
    static constexpr int kTiles = 8;
    static constexpr double kDim = 0.3;

    WorderGame();

    rt::TextFieldPtr tf_current2() const { return child<rt::TextField>("tf_current2"); }
    rt::MovieClipPtr btnClear() const { return child<rt::MovieClip>("btnClear"); }
    rt::MovieClipPtr btnQuit() const { return child<rt::MovieClip>("btnQuit"); }
    rt::MovieClipPtr mcExtra() const { return child<rt::MovieClip>("mcExtra"); }
    rt::MovieClipPtr mcLimit() const { return child<rt::MovieClip>("mcLimit"); }

    std::vector<double> positions;            // home x places, reordered by each shuffle
    double posY = 0;                          // home y of `tf_current2`
    std::vector<rt::MovieClipPtr> bonuses;    // every bonus notice created, in order
    double allowNextBonus = 0;                // bonus notices on the board now
    double usedCount = 0, usedFirst = 0;      // tiles marked used / first letter, at each booking

    void setUp();  // frame 1
    void initGame();
    void initListeners();
    void randomly();
    void randomletters();
    void shuffle(rt::Event* e = nullptr);
    void setClear(rt::Event* e = nullptr);
    void submitWord(rt::Event* e = nullptr) override;
    void countdown(rt::Event* e = nullptr) override;
    void hideScore();
    void newBonus(int kind);
    void removeBonus(const rt::MovieClipPtr& bonus);
    void gameOver(rt::Event* e = nullptr);
    // The points and text of a bonus kind; 0 and "" for any other kind.
    static std::pair<double, std::string> bonusOf(int kind);

protected:
    double lengthBonus(int n) const override { return static_cast<double>(n) * n; }
    void showReadiness(bool valid, bool foundBefore) override;
    bool acceptTile() override;

private:
    double clearing() const;
    bool marksShown() const;
    void bonusStep();
};

}  // namespace lark
