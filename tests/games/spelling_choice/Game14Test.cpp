// Game 14, the spelling test, on the real document: the three questions of a word and their scoring, the
// budget that runs only while a word is in play, the lives, the exit, a player who answers all 75 prepared
// words, the challenge stop hook, leaving the game, and how the three questions are made.
#include <map>
#include <set>

#include "games/spelling_choice/SpellingChoiceKit.h"
#include "games/spelling_choice/SpellingTestCover.h"
#include "games/spelling_choice/SpellingTestGame.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/spelling_choice/SpellingChoiceFixture.h"

namespace lark::test {
namespace {

using SpellTest = SpellingTestGame;

class Game14 : public SpellingChoiceFixture {
protected:
    // Enters the game and lets the intro bar fill: the first word is on screen.
    void start() {
        enter(14);
        g = game<SpellTest>();
        ASSERT_NE(g, nullptr);
        // 1050 ms covers the intro bar; by then the game must be on kRound with the first word
        // shown.
        player.wait(1050);
        ASSERT_EQ(g->currentFrame(), SpellTest::kRound);
    }
    // The path of a button of question panel `p` holding the right (or a wrong) answer.
    std::string choice(int p, bool right) {
        // Only buttons 1 to 3 are looked at, and the first whose "correct" flag matches `right` is
        // returned, so among several wrong buttons the lowest-numbered one is pressed.
        for (int n = 1; n <= 3; ++n) {
            auto b = g->answerButton(p, n);
            if (b && (b->get("correct") == rt::Value(1)) == right)
                return "game.o" + std::to_string(p) + ".b" + std::to_string(n);
        }
        // Records a failure without stopping the test and returns an empty path.
        ADD_FAILURE() << "no such button on panel " << p;
        return "";
    }
    void answer(int p, bool right) { player.press(choice(p, right)); }
    // Hides the word and answers its three questions.
    void playWord(bool q1, bool q2, bool q3) {
        // Pressing the cover hides the word and opens question one; each answer then opens the
        // next panel, so the three answers must come in this order.
        player.press("game.blocker");
        answer(1, q1);
        answer(2, q2);
        answer(3, q3);
    }
    void nextWord() {
        player.press("game.btnNext");
        // The same 1050 ms as start(): the between-rounds frame hands over to the next word's
        // round.
        player.wait(1050);
    }
    // Set by start() or by the test itself and kept, so a test can still read the game after the
    // root has left its frame, as the booking tests do.
    std::shared_ptr<SpellTest> g;
};

TEST_F(Game14, RightAnswersEarnTheSecondsLeftAndWrongOnesCostTwentyFiveAndALife) {
    start();
    // The budget starts at 120 seconds and is shown both on the game and on the cover; three
    // seconds later both show +117.
    EXPECT_EQ(text("game.tf_limit"), "+120");
    EXPECT_EQ(text("game.blocker.tf_limit"), "+120");
    EXPECT_FALSE(visible("game.btnNext"));
    player.wait(3000);
    EXPECT_EQ(text("game.tf_limit"), "+117");
    EXPECT_EQ(text("game.blocker.tf_limit"), "+117");

    player.press("game.blocker");
    EXPECT_FALSE(visible("game.tf_word"));
    EXPECT_EQ(frameOf("game.hidden"), SpellTest::kWordHidden);
    EXPECT_EQ(frameOf("game.blocker"), SpellingTestCover::kQuestion1);
    // A second tap on the cover does nothing.
    player.press("game.blocker");
    EXPECT_EQ(frameOf("game.blocker"), SpellingTestCover::kQuestion1);
    EXPECT_EQ(frameOf("game.hidden"), SpellTest::kWordHidden);

    const std::string right1 = choice(1, true);
    answer(1, true);
    // A right answer earns the seconds left in the budget: 117.
    EXPECT_EQ(g->score, 117);
    EXPECT_EQ(text("game.tf_score"), "117");
    EXPECT_EQ(text("game.o1.tf_current"), "+117");
    EXPECT_TRUE(visible("game.o1.tick"));
    EXPECT_EQ(frameOf("game.o1.tick"), SpellTest::kTickRight);
    EXPECT_EQ(frameOf(right1 + ".bc"), SpellTest::kButtonRight);
    EXPECT_EQ(frameOf("game.blocker"), SpellingTestCover::kQuestion2);
    // The panel is closed: another press changes nothing.
    player.press(choice(1, false));
    EXPECT_EQ(g->score, 117);

    const std::string wrong2 = choice(2, false);
    answer(2, false);
    // A wrong answer costs 25 (117 - 25 = 92) and one of the five lives.
    EXPECT_EQ(g->score, 92);
    EXPECT_EQ(text("game.o2.tf_current"), "-25");
    EXPECT_EQ(frameOf("game.o2.tick"), SpellTest::kTickWrong);
    EXPECT_EQ(frameOf(wrong2 + ".bc"), SpellTest::kButtonWrong);
    EXPECT_EQ(g->lives, 4);
    EXPECT_FALSE(visible("game.mcLives.l4"));
    EXPECT_TRUE(visible("game.mcLives.l3"));
    EXPECT_EQ(frameOf("game.blocker"), SpellingTestCover::kQuestion3);

    answer(3, true);
    // 92 + 117 = 209; the third answer also marks the word complete and shows it again.
    EXPECT_EQ(g->score, 209);
    EXPECT_EQ(text("game.tf_limit"), "COMPLETE");
    EXPECT_TRUE(visible("game.tf_word"));
    EXPECT_EQ(frameOf("game.hidden"), SpellTest::kWordRevealed);
    EXPECT_TRUE(visible("game.btnNext"));

    // The budget stands between the third answer and the next word.
    player.wait(5000);
    // Five seconds after the third answer the budget is still 117: it only runs while a word is in
    // play, not between words.
    EXPECT_EQ(g->gameLimit, 117);
    player.press("game.btnNext");
    EXPECT_EQ(g->currentFrame(), SpellTest::kBetweenRounds);
    EXPECT_EQ(text("game.tf_round"), "ROUND 2");
    player.wait(1050);
    ASSERT_EQ(g->currentFrame(), SpellTest::kRound);
    // The new word starts afresh: cover, panels, marks and the word itself.
    EXPECT_EQ(text("game.tf_limit"), "+117");
    EXPECT_EQ(text("game.tf_round"), "2");
    EXPECT_EQ(text("game.tf_score"), "209");
    EXPECT_EQ(frameOf("game.blocker"), SpellingTestCover::kCovering);
    EXPECT_EQ(frameOf("game.hidden"), SpellTest::kWordShown);
    EXPECT_TRUE(visible("game.tf_word"));
    EXPECT_FALSE(visible("game.o2.tick"));
    EXPECT_FALSE(visible("game.mcLives.l4"));
    // a_words.at(1) is the second word, shown in upper case.
    EXPECT_EQ(text("game.tf_word"), rt::str::toUpperCase(g->a_words.at(1)));
}

TEST_F(Game14, OnlyWholeSecondsOfEachWordCountAgainstTheBudget) {
    start();
    player.wait(900);
    playWord(true, true, true);
    // 900 ms is less than a whole second, so the budget stays at 120 and each right answer earns
    // 120: 3 × 120 = 360.
    EXPECT_EQ(g->gameLimit, 120);
    EXPECT_EQ(g->score, 360);
    nextWord();
    player.wait(2900);
    playWord(true, true, true);
    // 2900 ms counts as two whole seconds: 120 - 2 = 118, earned three times.
    EXPECT_EQ(g->gameLimit, 118);
    EXPECT_EQ(g->score, 360 + 3 * 118);
}

TEST_F(Game14, WrongAnswersNeverTakeTheScoreBelowZero) {
    start();
    g->score = 10;
    player.press("game.blocker");
    answer(1, false);
    // 10 - 25 would give -15; the score stops at 0 instead.
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(text("game.tf_score"), "0");
}

TEST_F(Game14, TheBudgetRunningOutEndsTheGameWithTheScoreSoFar) {
    start();
    player.press("game.blocker");
    answer(1, true);
    EXPECT_EQ(g->score, 120);
    // 119.5 s in, the display still shows +1; another 600 ms runs the budget out and the 120
    // earned so far is booked.
    player.wait(119500);
    EXPECT_EQ(root->currentLabel(), "g14");
    EXPECT_EQ(text("game.tf_limit"), "+1");
    player.wait(600);
    expectBooked(14, 120);
    EXPECT_FALSE(g->tm->running());
}

TEST_F(Game14, TheFifthWrongAnswerEndsTheGameInTheMiddleOfAWord) {
    start();
    playWord(false, false, false);
    // Three wrong answers take the five lives down to two.
    EXPECT_EQ(g->lives, 2);
    nextWord();
    player.press("game.blocker");
    answer(1, false);
    EXPECT_EQ(g->lives, 1);
    // With one life left, the l1 mark goes and l0 shows the last-life frame.
    EXPECT_FALSE(visible("game.mcLives.l1"));
    EXPECT_TRUE(visible("game.mcLives.l0"));
    EXPECT_EQ(frameOf("game.mcLives.l0"), SpellingChoiceKit::kLastLife);
    // The fifth wrong answer ends the game before the third question; the score, floored at 0, is
    // booked.
    answer(2, false);
    expectBooked(14, 0);
}

TEST_F(Game14, TheExitButtonEndsTheGameAtOnce) {
    start();
    player.press("game.blocker");
    answer(1, true);
    player.press("game.btnExit");
    expectBooked(14, 120);
    EXPECT_FALSE(g->tm->running());
}

// Only 75 words are prepared: the player who answers them all with time and lives left ends the game there.
TEST_F(Game14, APlayerWhoAnswersAllSeventyFiveWordsEndsTheGameWithTheScoreSoFar) {
    start();
    // The loop below relies on kMaxWords being 75.
    ASSERT_EQ(g->a_words.size(), SpellTest::kMaxWords);
    for (int word = 1; word <= 75; ++word) {
        ASSERT_EQ(root->currentLabel(), "g14") << word;
        // Before each word is answered it must still be in play, with round equal to its number.
        ASSERT_EQ(g->round, word);
        playWord(true, true, true);
        player.press("game.btnNext");
        player.wait(1050);
    }
    // Answering at once keeps the budget at 120, so each of the 225 right answers earns 120: 27000
    // in all.
    expectBooked(14, 75 * 3 * 120);
}

TEST_F(Game14, AChallengeHaltsTheClockThroughTheStopHook) {
    enterChallenge(14, 100);
    g = game<SpellTest>();
    ASSERT_NE(g, nullptr);
    player.wait(1050);
    // The challenge reads its score from the game's own score field.
    EXPECT_EQ(root->challScore.as<rt::TextField>(), g->tf_score());
    player.press("game.blocker");
    answer(1, true);
    auto clock = g->tm;
    // 1050 + 1300 ms passes the two-second mark at which the poll starts, and the score of 120 is
    // noticed at once, so the challenge is booked and the clock stopped.
    player.wait(1300);  // the poll starts two seconds after the frame and notices 120 at once
    EXPECT_TRUE(challengeBooked());
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_FALSE(clock->running());
}

TEST_F(Game14, LeavingDuringTheIntroBarStopsEverything) {
    enter(14);
    g = game<SpellTest>();
    ASSERT_NE(g, nullptr);
    auto bar = g->scaler();
    // The bar tweens during the intro; leaving must stop the tween, and the game must stay on
    // kSetUp even three seconds later.
    ASSERT_TRUE(TweenEngine::isTweening(rt::Value(bar)));
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_FALSE(TweenEngine::isTweening(rt::Value(bar)));
    player.wait(3000);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(g->currentFrame(), SpellTest::kSetUp);
}

TEST_F(Game14, LeavingDuringAWordStopsItsClock) {
    start();
    auto clock = g->tm;
    ASSERT_TRUE(clock->running());
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_FALSE(clock->running());
    // The countdown listener must be gone as well, not only the timer stopped.
    EXPECT_FALSE(clock->hasListener(rt::TimerEvent::TIMER, g.get(), &SpellTest::countdown));
}

// ---- how the questions are made ----

TEST_F(Game14, TheGameDrawsAtMostSeventyFiveWordsOfAtMostTenLetters) {
    start();
    // a_words and all_words both hold kMaxWords entries, and all_words[i] starts with the word
    // itself.
    ASSERT_EQ(g->a_words.size(), SpellTest::kMaxWords);
    ASSERT_EQ(g->all_words.size(), SpellTest::kMaxWords);
    for (std::size_t i = 0; i < g->a_words.size(); ++i) {
        EXPECT_LE(rt::str::length(g->a_words[i]), SpellTest::kMaxLetters) << g->a_words[i];
        EXPECT_EQ(g->all_words[i]->at(0).toString(), g->a_words[i]);
    }
}

TEST_F(Game14, QuestionOneOffersThreeRisingCountsWithTheRightOneOnEachButtonAlike) {
    start();
    std::map<int, int> rightOn;
    for (const char* word : {"ABSENCE", "CAT", "VANILLA"}) {
        g->word = word;
        const int letters = rt::str::length(word);
        for (int draw = 0; draw < 150; ++draw) {
            // The flags are cleared first, so that a flag left over from an earlier draw cannot
            // make a button look right.
            for (int n = 1; n <= 3; ++n) g->answerButton(1, n)->remove("correct");
            g->setO1();
            int right = 0;
            for (int n = 1; n <= 3; ++n) {
                auto b = g->answerButton(1, n);
                const int shown = std::stoi(b->child<rt::TextField>("tf_letter")->text());
                // The three counts rise by one from button 1, and the right one equals the word's
                // letter count, e.g. 7 for ABSENCE.
                EXPECT_EQ(shown, std::stoi(g->answerButton(1, 1)->child<rt::TextField>("tf_letter")->text()) + n - 1);
                if (b->get("correct") == rt::Value(1)) {
                    EXPECT_EQ(shown, letters);
                    right = n;
                }
            }
            ASSERT_NE(right, 0);
            ++rightOn[right];
        }
    }
    // 150 draws for each of three words give 450 draws; more than 100 on each button shows the
    // right count lands on every position.
    for (int n = 1; n <= 3; ++n) EXPECT_GT(rightOn[n], 100) << n;
}

TEST_F(Game14, QuestionTwoAsksAnyLetterButTheFirstAmongDistinctLettersOfTheWord) {
    start();
    std::set<int> asked;
    for (const char* word : {"CALENDAR", "ABSENCE", "MUSIC"}) {
        g->word = word;
        for (int draw = 0; draw < 200; ++draw) {
            for (int n = 1; n <= 3; ++n) g->answerButton(2, n)->remove("correct");
            g->setO2();
            const std::string question = text("game.o2.tfQ");
            int place = 0;
            // The place asked is found by matching the question against the ordinal text for 2 to
            // 10, so a question about the first letter fails the check below.
            for (int k = 2; k <= 10; ++k)
                if (question == "WHAT IS THE " + SpellTest::ordinal(k) + " LETTER?") place = k;
            ASSERT_GE(place, 2) << question;
            ASSERT_LE(place, rt::str::length(word));
            asked.insert(place);
            std::set<std::string> options;
            std::string right;
            for (int n = 1; n <= 3; ++n) {
                auto b = g->answerButton(2, n);
                const std::string letter = b->child<rt::TextField>("tf_letter")->text();
                options.insert(letter);
                EXPECT_NE(rt::str::indexOf(word, letter), -1) << letter;
                if (b->get("correct") == rt::Value(1)) right = letter;
            }
            // There are three different letters, all from the word, and the right one is the
            // letter at the place asked.
            EXPECT_EQ(options.size(), 3u);
            EXPECT_EQ(right, rt::str::charAt(word, place - 1));
            // The first letter is always offered, unless it is the letter asked for.
            EXPECT_TRUE(options.count(rt::str::charAt(word, 0)));
        }
    }
    // CALENDAR has eight letters, so over the draws every place from 2 to 8 is asked.
    EXPECT_EQ(asked, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Game14, QuestionThreeShowsTheRightSpellingOrTheFirstMisspellingOfTheLaterEntry) {
    start();
    // calendar has two entries, and the misspelling expected is calender, the first misspelling of
    // the later entry, not callendar; Vanilla against VANILLA shows that case does not matter in
    // the match.
    g->all_words = {rt::Array::make({rt::Value("calendar"), rt::Value("callendar"), rt::Value("calandar")}),
                    rt::Array::make({rt::Value("Vanilla"), rt::Value("Vanila")}),
                    rt::Array::make({rt::Value("calendar"), rt::Value("calender")})};
    std::map<std::string, int> shown;
    for (const auto& [word, right, wrong] : {std::tuple{"CALENDAR", "CALENDAR", "CALENDER"},
                                            std::tuple{"VANILLA", "VANILLA", "VANILA"}}) {
        g->word = word;
        for (int draw = 0; draw < 100; ++draw) {
            for (int n = 1; n <= 2; ++n) g->answerButton(3, n)->remove("correct");
            g->setO3();
            const std::string spelling = text("game.o3.tf_word");
            ++shown[spelling];
            ASSERT_TRUE(spelling == right || spelling == wrong) << spelling;
            // Button 1 is right when the right spelling shows, and button 2 is right when the
            // misspelling shows.
            EXPECT_EQ(g->answerButton(3, 1)->get("correct") == rt::Value(1), spelling == right);
            EXPECT_EQ(g->answerButton(3, 2)->get("correct") == rt::Value(1), spelling == wrong);
        }
    }
    // Each of the four spellings shows more than 30 times in its word's 100 draws, so both the
    // right spelling and the wrong one are offered.
    for (const char* s : {"CALENDAR", "CALENDER", "VANILLA", "VANILA"}) EXPECT_GT(shown[s], 30) << s;
}

}  // namespace
}  // namespace lark::test
