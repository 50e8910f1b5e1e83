// Games 18 and 19, four words, on the real document: what each game shows, the scores of right and wrong
// taps, the count and its time-out, fifteen questions to a game, the lives, taps and the exit during the
// intro, relax mode, the challenge stop hook and leaving the game.
#include <map>

#include "games/spelling_choice/FourWordsGame.h"
#include "games/spelling_choice/SpellingChoiceKit.h"
#include "runtime/value/Strings.h"
#include "tests/games/spelling_choice/SpellingChoiceFixture.h"

namespace lark::test {
namespace {

using FourWords = FourWordsGame;

class Game18 : public SpellingChoiceFixture {
protected:
    // Enters game 18 or 19 and lets the intro run until it starts the game.
    void start(int number, bool relax = false) {
        enter(number, relax);
        g = game<FourWords>();
        ASSERT_NE(g, nullptr);
        for (int f = 0; f < 40 && !g->started; ++f) player.frames(1);
        ASSERT_TRUE(g->started);
        ASSERT_EQ(g->current, 1);
    }
    std::string word(int n) const { return "game.word" + std::to_string(n); }
    std::string right() const { return word(static_cast<int>(g->answer)); }
    // A word that is not the odd one and has not been tapped yet.
    std::string wrong() const {
        for (int n = 1; n <= 4; ++n)
            if (n != g->answer && g->wordButton(n)->alpha() == 1) return word(n);
        return "";
    }
    std::shared_ptr<FourWords> g;
};

// Game 18: three misspellings and one right spelling; game 19: three right spellings and one misspelling. The
// odd word stands on each button equally often.
TEST_F(Game18, EachGameShowsItsOddWordAmongThreeOthers) {
    for (int number : {18, 19}) {
        start(number);
        EXPECT_EQ(g->gameMode, number == 18 ? FourWords::kTapTheRight : FourWords::kTapTheWrong);
        EXPECT_EQ(frameOf("game.mcTitle"), g->gameMode);
        std::map<int, int> oddOn;
        for (int question = 0; question < 400; ++question) {
            g->current = 0;
            g->showOptions();
            const int odd = static_cast<int>(g->answer);
            ++oddOn[odd];
            for (int n = 1; n <= 4; ++n) {
                auto row = g->a->at(static_cast<std::size_t>(n - 1));
                const bool correct = (n == odd) == (number == 18);
                EXPECT_EQ(text(word(n) + ".tf"), rt::str::toUpperCase(row[correct ? 0 : 1].toString()));
            }
        }
        for (int n = 1; n <= 4; ++n) EXPECT_GT(oddOn[n], 60) << n;
        TearDown();
    }
}

TEST_F(Game18, ARightTapEarnsTheCountAndTen) {
    struct Row {
        int waitMs;
        double earned;
    };
    for (Row r : {Row{0, 100}, Row{300, 100}, Row{600, 99}, Row{53400, 11}}) {
        SCOPED_TRACE(r.waitMs);
        start(18);
        player.wait(r.waitMs);
        auto tapped = player.find(right());
        player.press(right());
        EXPECT_EQ(g->score, r.earned);
        EXPECT_EQ(text("game.tf_score"), rt::numberToString(r.earned));
        EXPECT_EQ(g->current, 2);
        EXPECT_EQ(text("game.tf_word"), "2/15");
        EXPECT_EQ(text("game.tf_count"), "90");
        EXPECT_DOUBLE_EQ(g->mcTick()->y(), tapped->y() - 17);
        EXPECT_EQ(g->mcTick()->currentLabel(), "correct");
        TearDown();
    }
}

TEST_F(Game18, AWrongTapCostsTenPointsAndALifeAndFadesTheWord) {
    start(19);
    g->score = 5;
    const std::string tapped = wrong();
    player.wait(1200);
    player.press(tapped);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->lives, 4);
    EXPECT_FALSE(visible("game.l4"));
    EXPECT_DOUBLE_EQ(player.find(tapped)->alpha(), 0.2);
    EXPECT_DOUBLE_EQ(g->mcTick()->y(), player.find(tapped)->y() - 17);
    EXPECT_EQ(g->mcTick()->currentLabel(), "wrong");
    // The question stays and its count runs on; the faded word takes no more taps.
    EXPECT_EQ(g->current, 1);
    player.press(tapped);
    EXPECT_EQ(g->lives, 4);
    player.wait(600);
    EXPECT_EQ(g->count, 87);
    player.press(right());
    EXPECT_EQ(g->score, 97);
    EXPECT_EQ(g->current, 2);
}

TEST_F(Game18, ATimeOutCostsALifeAndBringsTheNextQuestion) {
    start(18);
    g->score = 40;
    player.wait(53900);
    EXPECT_EQ(text("game.tf_count"), "1");
    player.wait(200);
    EXPECT_EQ(g->lives, 4);
    EXPECT_EQ(g->score, 40);
    EXPECT_EQ(g->current, 2);
    EXPECT_EQ(text("game.tf_count"), "90");
}

TEST_F(Game18, TheLastLifeEndsTheGame) {
    start(19);
    for (int lost = 1; lost <= 3; ++lost) player.press(wrong());
    player.press(right());
    player.press(wrong());
    EXPECT_EQ(g->lives, 1);
    EXPECT_FALSE(visible("game.l1"));
    EXPECT_EQ(frameOf("game.l0"), SpellingChoiceKit::kLastLife);
    const double score = g->score;
    // With one life left, a time-out ends the game.
    player.wait(54100);
    expectBooked(19, score);
    EXPECT_FALSE(g->tm->running());
}

TEST_F(Game18, FifteenQuestionsMakeAGameAndTheLastRightTapPlaysNoMark) {
    start(18);
    for (int question = 1; question <= 15; ++question) {
        ASSERT_EQ(text("game.tf_word"), std::to_string(question) + "/15");
        player.wait(650);  // the mark of the last answer has come back to rest
        ASSERT_EQ(g->mcTick()->currentFrame(), 1);
        player.press(right());
    }
    EXPECT_TRUE(g->end);
    EXPECT_EQ(g->mcTick()->currentFrame(), 1);
    expectBooked(18, 15 * 99);
}

// Before the intro has started the game, taps on the words judge nothing; the exit works at once.
TEST_F(Game18, DuringTheIntroWordsTakeNoTapsAndTheExitShowsTheResult) {
    enter(18);
    g = game<FourWords>();
    ASSERT_NE(g, nullptr);
    player.frames(10);
    EXPECT_FALSE(g->started);
    EXPECT_FALSE(g->tm->running());
    for (int n = 1; n <= 4; ++n) player.press(word(n));
    EXPECT_EQ(g->lives, 5);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->wordButton(1)->alpha(), 1);
    player.press("game.btnExit");
    expectBooked(18, 0);
}

TEST_F(Game18, RelaxModeKeepsTheCountAndTheLivesAndBooksNothing) {
    start(19, true);
    EXPECT_FALSE(visible("game.tf_count"));
    EXPECT_EQ(text("game.tf_count"), "90");  // each question writes its count, hidden
    EXPECT_FALSE(visible("game.tf_score"));
    EXPECT_FALSE(visible("game.l0"));
    player.press(wrong());
    EXPECT_EQ(g->lives, 5);
    player.wait(60000);
    EXPECT_EQ(g->current, 1);
    for (int question = 1; question <= 15; ++question) player.press(right());
    EXPECT_EQ(g->score, 15 * 100);
    expectNothingBooked(19);
}

TEST_F(Game18, AChallengeHaltsBothTimersThroughTheStopHook) {
    enterChallenge(18, 50);
    g = game<FourWords>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(root->challScore.as<rt::TextField>(), g->tf_score());
    for (int f = 0; f < 40 && !g->started; ++f) player.frames(1);
    player.press(right());
    player.wait(300);
    EXPECT_TRUE(challengeBooked());
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_FALSE(g->tm->running());
    EXPECT_FALSE(g->tmLimit->running());
}

TEST_F(Game18, LeavingTheGameStopsItsCount) {
    start(18);
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_FALSE(g->tm->running());
    EXPECT_FALSE(g->tm->hasListener(rt::TimerEvent::TIMER, g.get(), &FourWords::countdown));
}

}  // namespace
}  // namespace lark::test
