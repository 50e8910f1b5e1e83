// Games 16 and 17, spelling gaps, on the real document: the gaps each game hides and the order it asks them,
// the highlighter, the scores of letters and completed words, the word's clock, the lives, relax mode, the
// exit, a word completed with one second left, the challenge stop hook and leaving the game.
#include <algorithm>
#include <set>

#include "games/spelling_choice/SpellingChoiceKit.h"
#include "games/spelling_choice/SpellingGapsGame.h"
#include "runtime/value/Strings.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/spelling_choice/SpellingChoiceFixture.h"

namespace lark::test {
namespace {

using Gaps = SpellingGapsGame;

class Game16 : public SpellingChoiceFixture {
protected:
    // Enters game 16 or 17 and lets the intro bar fill: the first word is shown whole.
    void start(int number, bool relax = false) {
        enter(number, relax);
        g = game<Gaps>();
        ASSERT_NE(g, nullptr);
        player.wait(800);
        ASSERT_EQ(g->currentFrame(), Gaps::kWord);
    }
    std::string asked() const { return rt::str::charAt(g->origWord, g->gaps.at(g->currentGap)); }
    // The key of the keyboard that types `letter`.
    std::string key(const std::string& letter) {
        for (int n = 2; n <= 27; ++n) {
            const std::string path = "game.mcLetters.btn" + std::to_string(n);
            if (player.read(path + ".letter").toString() == letter) return path;
        }
        ADD_FAILURE() << "no key " << letter;
        return "";
    }
    void type(const std::string& letter) { player.press(key(letter)); }
    void typeRight() { type(asked()); }
    // A letter that is not the one asked (it may belong in another gap).
    void typeWrong() {
        for (char c = 'A'; c <= 'Z'; ++c)
            if (std::string(1, c) != asked()) return type(std::string(1, c));
    }
    void completeWord() {
        player.press("game.btnTap");
        while (g->allowPlay) typeRight();
    }
    // Completes the word and waits for the next one.
    void playWord() {
        completeWord();
        player.wait(350 + 800);
    }
    std::shared_ptr<Gaps> g;
};

TEST_F(Game16, GameSixteenHidesEveryLetterAndAsksEachPlaceOnceInRandomOrder) {
    start(16);
    bool someOrderNotLeftToRight = false;
    for (int word = 0; word < 8; ++word) {
        SCOPED_TRACE(g->origWord);
        EXPECT_EQ(text("game.tf_word"), g->origWord);
        EXPECT_FALSE(visible("game.mcLetters"));
        EXPECT_EQ(text("game.tf_round"), std::to_string(word + 1) + "/8");
        player.press("game.btnTap");
        const int letters = rt::str::length(g->origWord);
        EXPECT_EQ(text("game.tf_word"), std::string(static_cast<std::size_t>(letters), '_'));
        EXPECT_TRUE(visible("game.mcLetters"));
        EXPECT_FALSE(visible("game.btnTap"));
        EXPECT_EQ(frameOf("game.info"), Gaps::kInfoType);
        std::vector<int> order = g->gaps;
        std::sort(order.begin(), order.end());
        std::vector<int> all(static_cast<std::size_t>(letters));
        for (int p = 0; p < letters; ++p) all[static_cast<std::size_t>(p)] = p;
        EXPECT_EQ(order, all);
        someOrderNotLeftToRight |= !std::is_sorted(g->gaps.begin(), g->gaps.end());
        for (std::size_t k = 0; k < g->gaps.size(); ++k) {
            const int p = g->gaps[k];
            // The highlighter stands on the asked letter and shows its place.
            const rt::Rectangle box = g->tf_word()->getCharBoundaries(p);
            EXPECT_DOUBLE_EQ(g->high()->x(), box.x + g->tf_word()->x());
            EXPECT_DOUBLE_EQ(g->high()->y(), box.y + g->tf_word()->y());
            EXPECT_EQ(frameOf("game.high.count"), p + 2);
            typeRight();
            EXPECT_EQ(rt::str::charAt(text("game.tf_word"), p), rt::str::charAt(g->origWord, p));
        }
        EXPECT_EQ(text("game.tf_word"), g->origWord);
        player.wait(350 + 800);
        if (word == 7) {
            EXPECT_EQ(root->currentLabel(), "over");
            break;
        }
    }
    EXPECT_TRUE(someOrderNotLeftToRight);
}

TEST_F(Game16, GameSeventeenHidesTwoLettersAskedLeftToRight) {
    start(17);
    for (int word = 0; word < 10; ++word) {
        SCOPED_TRACE(g->origWord);
        EXPECT_EQ(text("game.tf_round"), std::to_string(word + 1) + "/10");
        player.press("game.btnTap");
        ASSERT_EQ(g->gaps.size(), 2u);
        EXPECT_LT(g->gaps[0], g->gaps[1]);
        const std::string shown = text("game.tf_word");
        for (int p = 0; p < rt::str::length(g->origWord); ++p) {
            const bool gap = p == g->gaps[0] || p == g->gaps[1];
            EXPECT_EQ(rt::str::charAt(shown, p), gap ? "_" : rt::str::charAt(g->origWord, p));
        }
        EXPECT_EQ(frameOf("game.high.count"), 1);
        while (g->allowPlay) typeRight();
        player.wait(350 + 800);
    }
    // Ten words of 2 x 10 points, each completed with 90 seconds left.
    expectBooked(17, 10 * (20 + 90));
}

TEST_F(Game16, ACompletedWordEarnsTheSecondsLeftOnTopOfTenALetter) {
    start(16);
    const int letters = rt::str::length(g->origWord);
    player.wait(53000);
    EXPECT_EQ(text("game.tf_current"), "37");
    completeWord();
    EXPECT_EQ(g->score, 10 * letters + 37);
    EXPECT_EQ(text("game.tf_score"), rt::numberToString(10 * letters + 37));
    EXPECT_FALSE(visible("game.high"));
    EXPECT_GE(frameOf("game.tick"), 2);
    EXPECT_FALSE(g->tm->running());
    // Keys in the pause before the next word are ignored.
    typeWrong();
    EXPECT_EQ(g->lives, 5);
    player.wait(350);
    EXPECT_EQ(g->currentFrame(), Gaps::kBetweenWords);
    player.wait(800);
    EXPECT_EQ(g->currentFrame(), Gaps::kWord);
    EXPECT_EQ(text("game.tf_round"), "2/8");
    EXPECT_TRUE(visible("game.btnTap"));
    EXPECT_EQ(frameOf("game.info"), Gaps::kInfoMemorise);
    EXPECT_EQ(frameOf("game.tick"), 1);
}

TEST_F(Game16, OnlyTheAskedPlaceCountsAndAWrongLetterCostsALife) {
    start(16);
    player.press("game.btnTap");
    typeRight();
    EXPECT_EQ(g->score, 10);
    const int askedPlace = g->gaps.at(g->currentGap);
    // A letter of the word that belongs in another gap is wrong while this one is asked.
    std::string elsewhere;
    for (std::size_t k = g->currentGap + 1; k < g->gaps.size() && elsewhere.empty(); ++k)
        if (rt::str::charAt(g->origWord, g->gaps[k]) != asked()) elsewhere = rt::str::charAt(g->origWord, g->gaps[k]);
    ASSERT_FALSE(elsewhere.empty());
    type(elsewhere);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->lives, 4);
    EXPECT_FALSE(visible("game.l4"));
    EXPECT_EQ(g->gaps.at(g->currentGap), askedPlace);
    EXPECT_EQ(rt::str::charAt(text("game.tf_word"), askedPlace), "_");
}

TEST_F(Game16, TheFifthPenaltyEndsTheGameInTheMiddleOfAWord) {
    start(16);
    player.press("game.btnTap");
    for (int lost = 1; lost <= 3; ++lost) typeWrong();
    EXPECT_TRUE(visible("game.l1"));
    typeWrong();
    EXPECT_FALSE(visible("game.l1"));
    EXPECT_EQ(frameOf("game.l0"), SpellingChoiceKit::kLastLife);
    typeRight();
    typeWrong();
    expectBooked(16, 0);
}

TEST_F(Game16, AWordLeftForNinetySecondsCostsAPenaltyAndIsSkipped) {
    start(16);
    playWord();
    const double score = g->score;
    player.wait(89500);
    EXPECT_EQ(text("game.tf_current"), "1");
    player.wait(600);
    EXPECT_EQ(g->lives, 4);
    EXPECT_EQ(g->score, score - 25);
    EXPECT_EQ(g->currentWord, 2);
    EXPECT_EQ(g->currentFrame(), Gaps::kBetweenWords);
}

TEST_F(Game16, ATimeOutOnTheLastWordEndsTheGameAfterItsPenalty) {
    start(16);
    for (int word = 0; word < 7; ++word) playWord();
    ASSERT_EQ(text("game.tf_round"), "8/8");
    const double score = g->score;
    player.wait(90100);
    EXPECT_EQ(g->lives, 4);
    expectBooked(16, score - 25);
}

// A word completed with one second left: its clock is detached at once, so the pause before the next word
// brings no time-out, no lost life and no skipped word.
TEST_F(Game16, AWordCompletedWithOneSecondLeftIsNotTimedOutInThePause) {
    start(16);
    player.wait(89700);  // the last tick falls 0.3 s after the word is complete, within the pause
    EXPECT_EQ(g->limit, 1);
    completeWord();
    const double score = g->score;
    player.wait(2000);
    EXPECT_EQ(g->lives, 5);
    EXPECT_EQ(g->score, score);
    EXPECT_EQ(g->currentWord, 1);
    EXPECT_EQ(text("game.tf_round"), "2/8");
    EXPECT_EQ(g->currentFrame(), Gaps::kWord);
}

TEST_F(Game16, RelaxModeHidesLivesScoreAndClockAndLosesNoLife) {
    start(16, true);
    for (const char* hidden : {"game.mcs", "game.tf_score", "game.tf_current", "game.tick", "game.l0", "game.l4"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    player.press("game.btnTap");
    typeRight();
    typeWrong();
    EXPECT_EQ(g->lives, 5);
    EXPECT_EQ(g->score, 0);  // 10 - 25, never below 0
    // A word left alone is still skipped after 90 seconds, with the same hidden penalty.
    player.wait(90100);
    EXPECT_EQ(g->currentWord, 1);
    EXPECT_EQ(g->lives, 5);
    player.wait(800);
    for (int word = 1; word < 8; ++word) playWord();
    expectNothingBooked(16);
}

TEST_F(Game16, TheExitEndsTheGameBeforeOrAfterTheTap) {
    for (bool tapped : {false, true}) {
        start(16);
        playWord();
        if (tapped) {
            player.press("game.btnTap");
            typeRight();
        }
        const double score = g->score;
        player.press("game.btnExit");
        expectBooked(16, score);
        EXPECT_FALSE(g->tm->running());
        TearDown();
    }
}

TEST_F(Game16, AChallengeDetachesTheClockThroughTheStopHook) {
    enterChallenge(17, 20);
    g = game<Gaps>();
    ASSERT_NE(g, nullptr);
    player.wait(800);
    EXPECT_EQ(root->challScore.as<rt::TextField>(), g->tf_score());
    player.press("game.btnTap");
    typeRight();
    typeRight();
    ASSERT_GE(g->score, 20);
    player.wait(1500);
    EXPECT_TRUE(challengeBooked());
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_FALSE(g->tm->hasListener(rt::TimerEvent::TIMER, g.get(), &Gaps::countdown));
}

TEST_F(Game16, LeavingStopsTheClockThePauseAndTheBar) {
    start(16);
    completeWord();
    auto pause = g->pause;
    ASSERT_TRUE(pause && pause->running());
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_FALSE(pause->running());
    EXPECT_FALSE(g->tm->running());

    start(16);
    completeWord();
    player.wait(400);
    ASSERT_EQ(g->currentFrame(), Gaps::kBetweenWords);
    auto bar = g->scaler();
    ASSERT_TRUE(TweenEngine::isTweening(rt::Value(bar)));
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_FALSE(TweenEngine::isTweening(rt::Value(bar)));
    player.wait(2000);
    EXPECT_EQ(g->currentFrame(), Gaps::kBetweenWords);
}

// ---- the words and their gaps ----

// The words of a game are the first entries of the shuffled list, shortest first; words of one length keep
// their order.
TEST_F(Game16, TheWordsOfAGameComeShortestFirst) {
    for (int number : {16, 17}) {
        start(number);
        for (int draw = 0; draw < 20; ++draw) {
            if (draw > 0) g->initWords();
            std::vector<std::string> drawn;
            for (std::size_t i = 0; i < static_cast<std::size_t>(g->maxLevels); ++i)
                drawn.push_back(g->a->at(i).get("0").toString());
            std::stable_sort(drawn.begin(), drawn.end(), [](const std::string& x, const std::string& y) {
                return rt::str::length(x) < rt::str::length(y);
            });
            std::vector<std::string> played;
            for (const auto& w : g->a_words->items()) played.push_back(w.toString());
            EXPECT_EQ(played, drawn);
        }
        TearDown();
    }
}

TEST(SpellingGaps, SetGapAtReplacesOneCharacter) {
    struct Row {
        const char *s, *ch;
        int i;
        const char* out;
    };
    for (const Row& r : {Row{"ABSENCE", "_", 0, "_BSENCE"}, Row{"ABSENCE", "_", 6, "ABSENC_"},
                         Row{"A_S_NCE", "B", 1, "ABS_NCE"}, Row{"A", "_", 0, "_"}})
        EXPECT_EQ(Gaps::setGapAt(r.s, r.ch, r.i), r.out);
}

}  // namespace
}  // namespace lark::test
