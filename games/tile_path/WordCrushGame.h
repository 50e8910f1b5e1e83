// Symbol `Game_313`: game 1, VUZO RAVIR, the word crush board (the host's `game`). A board of 6 × 9 coloured
// letter tiles against a three-minute clock. A chain of three or more touching tiles of one colour scores
// n × n × 5 (+200 once the chain bar was full): its coloured tiles are revealed (they show their letters) and
// its revealed tiles are crushed; the columns close up and new tiles drop in. Revealed tiles are tapped into a
// word (the submit button scores the letter points × 5 of a dictionary word, times the multiplier) or carry a
// bonus: "2x" doubles the next score, "50", "75" and "100" are cashed the moment they are tapped.
//
// The selection holds the tiles themselves: a tile that fell after it was tapped stays selected and is
// scored where it stands, a chain that crushes a selected tile clears the whole selection, and every erase
// unmarks the tiles it held.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/tile_path/TilePathGame.h"
#include "runtime/display/TextField.h"

namespace lark {

class WordCrushHost;

class WordCrushGame : public TilePathGame {
public:
    static constexpr int kClockSeconds = 180;
    static constexpr int kMaxWordLetters = 10;
    static constexpr int kMaxMultipliers = 2;  // "2x" tiles issued and not yet used in a word

    WordCrushGame();

    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_time() const { return child<rt::TextField>("tf_time"); }
    rt::TextFieldPtr tf_current() const { return child<rt::TextField>("tf_current"); }
    rt::TextFieldPtr tf_word() const { return child<rt::TextField>("tf_word"); }
    rt::TextFieldPtr tf_bonus() const { return child<rt::TextField>("tf_bonus"); }
    rt::MovieClipPtr btnSub() const { return child<rt::MovieClip>("btnSub"); }
    rt::MovieClipPtr btnErase() const { return child<rt::MovieClip>("btnErase"); }

    // ---- slots ----
    std::vector<std::string> used_letters;   // the text of every tile made this game ("" for a bonus tile)
    double bonuses_2 = 0;                    // "2x" tiles issued and not yet used in a word
    double current = 0;                      // what the chain being drawn would earn
    std::vector<rt::MovieClipPtr> eggs;      // the tiles built at set-up, hidden until the clock starts
    std::vector<TilePathTilePtr> visitedLetters;  // the selected tiles, in tap order
    std::string word;                        // the letters tapped so far
    double multiplier = 1;                   // `double`: the factor of the next score

    void frame1();
    void Main() override;
    std::string getLetteren();
    void startDrawing(rt::Event* e = nullptr) override;
    void drawing(rt::Event* e = nullptr) override;
    void stopDrawing(rt::Event* e = nullptr) override;
    void startLimit() override;
    void countdown(rt::Event* e = nullptr) override;
    void endGame();
    void removeListeners() override;
    void explode(const rt::MovieClipPtr& tile);  // the reveal piece of one tile
    void ballBreaking(rt::Event& e) override;
    void scaleBack(const rt::DisplayObjectPtr& tile) override;
    void hideScore();
    static std::string convertToHHMMSS(double seconds);
    static std::string doubleDigitFormat(double n);

    // ---- words ----
    bool checkWord() const;
    void eraseWord(rt::Event* e = nullptr);
    void removeFinal(rt::Event* e = nullptr);
    static double getPointsen(const std::string& text);

    // A tile's state kept on its clip: revealed (`chosen`), selected (`letterSelected`).
    static bool isRevealed(const rt::MovieClip& tile);
    static bool isSelected(const rt::MovieClip& tile);
    static std::string letterOf(const rt::MovieClip& tile);
    static std::string bonusOf(const rt::MovieClip& tile);

protected:
    void stopOwnEffects() override;

private:
    std::shared_ptr<WordCrushHost> crushHost() const;
    rt::MovieClipPtr chainBar() const;
    TilePathTilePtr makeTile(int col, int row);
    void tapLetter(const TilePathTilePtr& rec);
    void turnCover(const rt::MovieClipPtr& tile, double seconds);
    void floatPopup(double x, double y);
    void clampPopup();
    void setPopupText(const char* field, const std::string& text);
    void takeOffBoard(const TilePathTilePtr& rec);
    void refreshSubmit();
    void showScore();
    void playSound(const rt::Value& sound, double volume, double startTime = 0);
};

}  // namespace lark
