// Symbol `game16_626`: games 16 and 17, "SPELLING GAPS - PRO" and "- EASY". A word is shown whole; the tap
// button hides letters behind "_" and brings up the keyboard (`mcLetters`), and the highlighter (`high`)
// marks the gap asked. A right letter earns 10 and moves on; the last gap completes the word and earns the
// seconds left on its 90-second clock. A wrong letter, or a clock that runs out (which also skips the word),
// costs 25 points and a life. Game 16 (the class's `gameMode` 5) hides every letter and asks them in random
// order over 8 words; game 17 (`gameMode` 2) hides two letters, asked left to right, over 10 words. The words
// of a game come shortest first. In relax mode no life is lost and the lives, score and clock are hidden.
//
// Frame 1 sets up and fills the intro bar; frame 2 ("game") starts a word and is entered afresh for every
// word; frame 3 ("nextWord") is the bar between words. A completed word's clock is detached at once, so it
// cannot time the word out during the pause before the next one.
#pragma once

#include <string>
#include <vector>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/Array.h"

namespace lark {

class SpellingGapsGame : public rt::MovieClip {
public:
    SpellingGapsGame();
    ~SpellingGapsGame() override;

    enum Frame { kSetUp = 1, kWord = 2, kBetweenWords = 3 };
    enum InfoFrame { kInfoMemorise = 1, kInfoType = 2 };
    enum TickFrame { kTickRest = 1, kTickPlay = 2 };
    // The class's variants: every letter hidden (game 16), or two (game 17).
    enum Mode { kTwoGaps = 2, kAllGaps = 5 };
    static constexpr int kEasyGame = 17;
    static constexpr double kWordSeconds = 90;
    static constexpr double kLetterPoints = 10, kPenalty = 25;
    static constexpr double kPauseMs = 350;  // after a completed word
    static constexpr double kQwertyBoard = 3;
    static constexpr double kLetterSpacing = 6;  // between the letters of tf_word

    // ---- instances of the game's frames ----
    rt::MovieClipPtr scaler() const { return child<rt::MovieClip>("scaler"); }
    rt::TextFieldPtr tf_word() const { return child<rt::TextField>("tf_word"); }
    rt::MovieClipPtr high() const { return child<rt::MovieClip>("high"); }
    rt::MovieClipPtr btnTap() const { return child<rt::MovieClip>("btnTap"); }
    rt::MovieClipPtr info() const { return child<rt::MovieClip>("info"); }
    rt::MovieClipPtr mcLetters() const { return child<rt::MovieClip>("mcLetters"); }
    rt::MovieClipPtr mcs() const { return child<rt::MovieClip>("mcs"); }
    rt::MovieClipPtr tick() const { return child<rt::MovieClip>("tick"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_current() const { return child<rt::TextField>("tf_current"); }
    rt::TextFieldPtr tf_round() const { return child<rt::TextField>("tf_round"); }

    // ---- state ----
    int gameMode = kAllGaps;     // the variant (not the root's field of that name)
    double maxLevels = 8;        // words per game
    double score = 0;
    double lives = 0;
    double currentWord = 0;      // index of the word on screen
    double keyboard = kQwertyBoard;  // the keyboard's layout, read by the keyboard by name
    rt::ArrayPtr a;              // the word list
    rt::ArrayPtr a_words;        // the game's words as stored, shortest first
    std::string origWord;        // the word on screen, in capitals
    double gapsNumber = 0;       // hidden letters of the word
    std::vector<int> gaps;       // hidden positions, in the order they are asked
    std::size_t currentGap = 0;  // index in gaps of the asked position
    bool allowPlay = false;      // letters are judged only while true
    double limit = 0;            // seconds left on the word's clock, and the bonus completing it earns now
    rt::TimerPtr tm;             // the word's clock
    rt::TimerPtr pause;          // the pause after a completed word

    void setUp();         // frame 1
    void startWord();     // frame 2
    void betweenWords();  // frame 3

    void goStart();
    void goNext();
    void initWords();
    void chooseWords();
    void showLetters(rt::Event* e = nullptr);
    void writeGappedWord();
    void setHigh(int p);
    // A key of the keyboard pressed (the keyboard calls `typeChar` by name with the key).
    void typeChar(const rt::Value& key);
    void setNextHigh();
    void showRightLetter(int p);
    void countdown(rt::Event* e = nullptr);
    void decreaseLife();
    void showNextWord(rt::Event* e = nullptr);
    // Detaches the word's clock (the shell's challenge stop hook calls it by name).
    void removeListeners();
    void endGame(rt::Event* e = nullptr);

    // `s` with the character at `i` replaced by `ch`.
    static std::string setGapAt(const std::string& s, const std::string& ch, int i);

private:
    void showScore();
    void stopTimers();
    void leftStage(rt::Event& e);
};

}  // namespace lark
