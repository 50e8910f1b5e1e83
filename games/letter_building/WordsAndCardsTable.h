// The table of the words-and-cards games (94, 95): eight columns of letter cards (`h1`..`h8`, each with its
// top card `b1` and `kolik` face-down cards "tile1".. below it). Each column shows one open card; a word is
// built by tapping columns (a tap anywhere on a column acts on its open card), one card per column. A card
// shows one of four colours: further cards of the first card's colour multiply the word's value, which is
// the letters' points times that multiplier times the number of cards. Used cards leave, the next card of
// their column turns with a fresh letter, and the turned letters are balanced so that the open cards keep a
// few vowels. Two jokers a level deal new letters to every open card. The game around the table (levels,
// clock, word check, bonuses, dialogs, saves) is the subclass.
#pragma once

#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "shared/clips/LetterStack.h"

namespace lark {

class WordsAndCardsTable : public rt::MovieClip {
public:
    enum HighlightFrame { kNormal = 1, kSelected = 2 };
    static constexpr int kColumns = 8;
    static constexpr double kColumnSpan = 400;
    static constexpr std::uint32_t kSelectedText = 0xFFFFFF;
    static constexpr std::uint32_t kNormalText = 0x222222;

    rt::MovieClipPtr column(int i) const { return child<rt::MovieClip>("h" + std::to_string(i)); }
    rt::TextFieldPtr tf() const { return child<rt::TextField>("tf"); }
    rt::TextFieldPtr tf_current() const { return child<rt::TextField>("tf_current"); }
    rt::MovieClipPtr barva() const { return child<rt::MovieClip>("barva"); }
    rt::MovieClipPtr mcSubmit() const { return child<rt::MovieClip>("mcSubmit"); }
    rt::MovieClipPtr btnErase() const { return child<rt::MovieClip>("btnErase"); }
    rt::MovieClipPtr btnNew() const { return child<rt::MovieClip>("btnNew"); }

    rt::Value allowPlay = rt::Value(false);  // taps on the table (and the clock) act only while true
    double alfa = 0.4;                       // the submit button's opacity while the word is not acceptable
    double total = kColumns;
    double jokers = 2;
    double prevY = 0;
    double kolik = 6;                        // cards below the top card of each column
    double styl = 1;                         // the card back design
    double odstupY = 0, origOdstup = 0;      // vertical step between a column's cards
    std::vector<std::shared_ptr<LetterStack>> selected;  // the word's cards, in tapping order
    std::vector<std::string> letters;        // the open cards' letters (to count vowels)
    std::vector<std::string> firstLetters;   // the letters drawn for the top cards or a joker
    double scoreY = 0;                       // home y of `tf_current`
    double bonusColor = 0;
    double comboCount = 1;
    double currentScore = 0;
    rt::Value allowJoker = rt::Value(true);

    // ---- cards ----
    static std::string letterOf(const rt::MovieClipPtr& card);
    static void setLetter(const rt::MovieClipPtr& card, const std::string& letter);
    static int colourOf(const rt::MovieClipPtr& card);
    static void setColour(const rt::MovieClipPtr& card, double colour);
    static bool faceDown(const rt::MovieClipPtr& card);
    static void setFaceDown(const rt::MovieClipPtr& card, bool down);
    static void highlight(const rt::MovieClipPtr& card, bool on);
    // A colour from a draw, 1 to 4 (never 0).
    static double drawColour();

    // ---- the table ----
    void initCollumns();
    void initFirstLetters();
    static std::string getLetteren();
    static double getPointsen(const std::string& letter);
    static bool jeSamohl(const std::string& letter);
    void clickTile(rt::Event* e);
    void eraseWord(rt::Event* e = nullptr);
    void erasee(rt::Event* e = nullptr);
    void randomletters(rt::Event* e = nullptr);
    void showCard(const rt::MovieClipPtr& card);
    void jokerBack(const rt::MovieClipPtr& button);
    void jokerFinished();
    void hideCard(const rt::MovieClipPtr& card);
    // The word's value as the preview shows it.
    double wordValue() const { return currentScore * comboCount * static_cast<double>(selected.size()); }

    virtual bool checkWord(const std::string& word) const = 0;

    // The two steps of a booked word: leave and reveal for one used card (the turned card, if any, is
    // appended to `turned`), then the vowel deal over the turned cards and the word cleared.
    void leaveAndReveal(const std::shared_ptr<LetterStack>& used, std::vector<std::shared_ptr<LetterStack>>& turned);
    void dealVowels(const std::vector<std::shared_ptr<LetterStack>>& turned);
    std::shared_ptr<LetterStack> openCard(int column) const;

protected:
    // The level clock starts when the last column has been stacked.
    virtual void startClock() = 0;
};

}  // namespace lark
