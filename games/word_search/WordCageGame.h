// Symbol `g45_933`: game 44, "WORD CAGE". A board of 77 letter buttons (7 columns, 11 rows) under a square
// window `sablona` that covers three by three buttons. While no word is in progress the window follows the
// pointer and the cage previews the nine letters under it; a tap locks the window, and the player spells a
// word from those nine letters. A dictionary word can be submitted: its value is its letters' points plus 20,
// 30, 40 ... for the fourth and later letters. Words of five or more letters get new letters; shorter words
// take their letters out of play. The end dialog hands the score to the result screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/clock/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class Tlacitko;

class WordCageGame : public rt::MovieClip {
public:
    WordCageGame();
    ~WordCageGame() override;

    static constexpr int kColumns = 7;
    static constexpr int kRows = 11;
    static constexpr double kSpacer = 50;      // distance between neighbouring buttons
    static constexpr double kButtonSize = 48;  // a button's layout cell
    static constexpr double kDialogShown = 185, kDialogHidden = 5000;
    static constexpr double kParked = 3000;
    static constexpr double kGateMs = 600;
    enum KeyState { kIdle = 1, kUsed = 2, kLit = 3 };

    // ---- instances on the game's frame ----
    rt::MovieClipPtr holder() const { return child<rt::MovieClip>("holder"); }
    rt::MovieClipPtr sablona() const;  // holder.sablona: the window
    rt::MovieClipPtr bonus() const;    // holder.bonus: the length-bonus label
    rt::MovieClipPtr cage() const { return child<rt::MovieClip>("cage"); }
    rt::TextFieldPtr tf_res() const { return child<rt::TextField>("tf_res"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_tempscore() const { return child<rt::TextField>("tf_tempscore"); }
    rt::MovieClipPtr btnSubmit() const { return child<rt::MovieClip>("btnSubmit"); }
    rt::MovieClipPtr btnErase() const { return child<rt::MovieClip>("btnErase"); }
    rt::MovieClipPtr btnExit() const { return child<rt::MovieClip>("btnExit"); }
    rt::MovieClipPtr btnScore() const { return child<rt::MovieClip>("btnScore"); }
    rt::MovieClipPtr mcAdd() const { return child<rt::MovieClip>("mcAdd"); }
    rt::MovieClipPtr mcOver() const { return child<rt::MovieClip>("mcOver"); }
    rt::MovieClipPtr efekt() const { return child<rt::MovieClip>("efekt"); }

    // ---- state ----
    std::vector<std::shared_ptr<Tlacitko>> arr_letters;  // column 0 top to bottom, then column 1 ...
    double chosen = 0;        // 0 free; 1 locked, no letter yet; n + 1 after n letters since the lock
    bool allowed = false;     // input gate of the letter buttons (the challenge stop hook closes it)
    double score = 0;
    double tempScore = 0;     // value of the word being built
    double bonuscore = 20;    // length bonus of the next letter from the fourth on
    int retez = 5;            // word length from which submitted letters are renewed instead of removed
    std::string word;         // the word being built (the word line may show the score button's hint)
    std::vector<std::string> wordlist;           // each different word submitted
    std::vector<std::pair<double, std::string>> foundWords;  // [value, word] at first submission

    void frame1();
    void buildTlacitka();
    static std::string getLetteren();
    static double getPointsen(const std::string& letter);
    void rollMe(rt::Event* e);
    void rollMeOut(rt::Event* e);
    void showNewLetter(const std::shared_ptr<Tlacitko>& b);
    void pressTlacitko(rt::Event* e);
    void writeChar(const std::shared_ptr<Tlacitko>& t);
    void addTempScore(double n);
    void erase(rt::Event* e = nullptr);
    void checkRes();
    // True when `word` counts: words1 for more than two letters, else words2 for more than three.
    static bool isWord(const std::string& word);
    void submit(rt::Event* e = nullptr);
    void addWord(const std::string& w, double value);
    void over(rt::Event* e = nullptr);
    void closeDialog(rt::Event* e = nullptr);
    void closeGame(rt::Event* e = nullptr);
    void setAllowement();
    void exit(rt::Event* e = nullptr);
    void rollInfo(rt::Event* e = nullptr);
    void eraseInfo(rt::Event* e = nullptr);
    void removeListeners();

    // The button under the window test: its layout cell (a removed button keeps its cell).
    bool underWindow(const Tlacitko& b) const;
    // The value of a word whose letters are worth `points` together: the points plus 20, 30 ... for the
    // fourth and later of its `length` letters.
    static double wordValue(double points, int length);

private:
    std::shared_ptr<Tlacitko> keyOf(rt::Event* e) const;
    void setHandler(Tlacitko& b, bool onDown);
    void dimSubmit();
    void lightSubmit();
    void hideBonus();
    void playClick();
    void leftStage(rt::Event& e);

    std::vector<rt::TimerPtr> gates_;
};

}  // namespace lark
