// Symbol `game_articles_1736`: the gap-sentence games 87 ARTICLES, 90 PAST TENSES, 91 PRONOUNS, 99 PRESENT
// TENSES, 116 CONDITIONALS and 117 PHRASAL VERBS. A sentence of the game's bank shows with its gap, the
// candidate words below it as tiles; a right tap fills the gap and, after 750 ms, scores 15 and puts up the next
// sentence; a wrong tap dims the word and costs 5 points and one of five lives. One time limit runs for the whole
// game (75 to 180 seconds by game); the clock at 0, the last life or the exit button end it. The bank is played
// in a shuffled order and shuffled again when it is used up. In relax mode the game is a practice: nothing is
// counted, a next button waits after each sentence, and the exit leads back to the menu.
//
// The engine of the prepositions test (PrepositionsTestGame) is this class with the differences it overrides.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "games/grammar/SentenceTapGame.h"

namespace lark {

class GapSentenceGame : public SentenceTapGame {
public:
    static constexpr int kTimedRounds = 15;        // sentences of the timed game of rounds
    static constexpr double kRoundSeconds = 45;    // its clock for each sentence
    static constexpr double kLives = 5;
    static constexpr double kStartSeconds = 90;     // the clock's value before a mode sets it
    static constexpr double kWrongPoints = -5;
    static constexpr double kSolvedPoints = 15;    // a sentence solved under the time limit
    static constexpr double kPracticeHintY = 40;   // where the hint button stands in practice
    static constexpr double kWrongAlpha = 0.2;
    static constexpr double kHolderCentre = 195;
    static constexpr int kBankShuffles = 3;
    static constexpr int kCandidateShuffles = 3;
    static constexpr std::size_t kItemFields = 3;

    GapSentenceGame();

    // ---- instances besides the engine's ----
    rt::MovieClipPtr heart() const { return child<rt::MovieClip>("heart"); }
    rt::MovieClipPtr mcPractice() const { return child<rt::MovieClip>("mcPractice"); }
    rt::MovieClipPtr mcRound() const { return child<rt::MovieClip>("mcRound"); }  // its `tf_round`
    rt::MovieClipPtr mcTick() const { return child<rt::MovieClip>("mcTick"); }    // labels "correct", "wrong"
    rt::TextFieldPtr tf_bonus_info() const { return child<rt::TextField>("tf_bonus_info"); }
    rt::TextFieldPtr tf_score_info() const { return child<rt::TextField>("tf_score_info"); }

    // ---- state besides the engine's ----
    std::vector<std::pair<std::string, std::string>> a_played;  // [sentence, answer] in upper case, as put up
    std::string correctA;                                       // the answer of the sentence on screen, upper case
    double max = 0;                                             // a counter of frame 1, kept at 0
    double j = 0;                                               // the check pass's counter

    void prepareBank();                             // frame 1: the bank, its check pass, the intro
    void setUpGame();                               // frame "game"
    void initSentence();                            // puts up `a[current_a]`
    void tapWord(rt::Event& e) override;
    void checkLevelComplete();
    void wordComplete(rt::Event* e = nullptr);      // the solve delay is over
    void showNext(rt::Event* e = nullptr);          // `btnNext` in practice; directly otherwise
    void showEnd(rt::Event* e = nullptr) override;  // `btnExit`, the clock, the last life
    void addHint(rt::Event* e = nullptr);           // `btnHint`: it gives nothing

    // The time limit of a gap game by its number: 87 and 117 75 s, 91 90 s, 90 and 99 120 s, 116 180 s.
    static double timeLimitOf(double game);
    std::string roundText() const;

protected:
    // What the prepositions test does otherwise.
    virtual rt::Value bankOfGame() const;
    virtual void checkBank();                          // the check pass over `a`: diagnostic lines only
    virtual bool introHidesMute() const { return true; }
    virtual double modeFromRoot() const;               // practice in relax mode, else the time limit
    virtual void setUpLabels();                        // the clock's and the score's labels, the heart, the mute button
    virtual std::string tileSymbol() const { return "WordArt"; }
    virtual void showSentence();                       // the panel with its gap
    virtual void rightFeedback();
    virtual void wrongFeedback(const rt::MovieClipPtr& tile);
    virtual std::shared_ptr<rt::Sound> wrongSound() const;
    virtual void showSolved();                         // the panel with the answer in place
    virtual double solveDelayMs() const { return 750; }
    virtual void solvedFeedback() {}                   // when the solve delay is over
    // Sentences of a practice (0: endless, the bank shuffled again when it is used up).
    virtual int practiceRounds() const { return 0; }
    virtual void endOfGame();

    void clockRanOut() override;
    const std::vector<std::string>& candidates() const { return sentOrig; }
    rt::Value currentItem() const;
};

}  // namespace lark
