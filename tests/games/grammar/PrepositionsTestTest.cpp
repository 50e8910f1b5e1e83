// Game 49, the prepositions test, on the real document: fifteen sentences scored by the clock at the end of
// each 150 ms solve delay and booked; the fifth wrong tap; the practice that stops after fifteen and hands
// nothing over; and the plain sentence panel with one gap per separate occurrence of the answer.
#include "games/grammar/GapSentenceText.h"
#include "games/grammar/PrepositionsTestGame.h"
#include "tests/games/grammar/GrammarFixture.h"

namespace lark::test {
namespace {

class Prepositions : public GrammarFixture {
protected:
    // The seed is passed on to the game, so a test sees the same shuffled bank order on every run.
    void enterGame(bool relax = false, std::uint64_t seed = 0) {
        game = enter<PrepositionsTestGame>(49, relax, seed);
        ASSERT_NE(game, nullptr);
    }
    // tapAnswer presses the pool tile that carries correctA, and tapOther presses one that does
    // not, so the tests never need to know the sentence.
    void tapAnswer() { tap(poolTile(*game, game->correctA)); }
    void tapOther() { tap(wrongTile(*game, game->correctA)); }
    // Reads the help clip's "tf" field, which shows the sentence in upper case with " __ " for
    // each gap until it is solved.
    std::string panel() { return game->mcHelp()->child<rt::TextField>("tf")->text(); }
    // Puts up the first item of the shuffled bank that satisfies `pick`.
    template <class Pick>
    void putUp(Pick pick) {
        // Scans the shuffled bank from index 0 and stops at the first item that `pick` accepts.
        auto bank = game->a.asArray();
        std::size_t at = 0;
        while (at < bank->length() && !pick(bank->at(at))) ++at;
        // Fails the test when no item matched, rather than putting up an item past the end of the
        // bank.
        ASSERT_LT(at, bank->length());
        game->current_a = static_cast<double>(at);
        // The holder and the `all` list are emptied before initSentence, so the chosen item's
        // tiles are built on an empty holder.
        game->holder()->removeChildren();
        game->all.clear();
        game->initSentence();
    }
    std::shared_ptr<PrepositionsTestGame> game;
};

// Each round taps just after one tick, so the clock value it scores is known; the score must add
// exactly that value every round.
TEST_F(Prepositions, FifteenSentencesScoreTheClockAtTheEndOfTheirDelayAndAreBooked) {
    enterGame(false, 2);
    const double before = total();
    EXPECT_FALSE(root->getChildByName("btnMute")) << "the frame of game 49 wires no mute button";
    double expectedScore = 0;
    for (int round = 1; round <= 15; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(text("game.mcRound.tf_round"), "ROUND " + std::to_string(round) + "/15");
        EXPECT_NE(panel().find(" __ "), std::string::npos) << panel();
        if (round == 4) player.wait(10000);  // ten ticks
        // Waiting for a tick makes the tap fall right after one, so no further tick lands within
        // the 160 ms wait that follows.
        waitForTick(*game);
        // The clock is read before the tap because the score takes the clock as it stands at the
        // end of the solve delay.
        const double left = game->timeLimit;
        tapAnswer();
        // A right tap fills every gap at once: the panel then shows the item's whole first field
        // in upper case.
        EXPECT_EQ(panel(), rt::str::toUpperCase(game->a[static_cast<int>(game->current_a)][0].toString()));
        // 160 ms covers the 150 ms solve delay, after which the score is added and the next
        // sentence is put up.
        player.wait(160);
        expectedScore += left;
        EXPECT_EQ(game->score, expectedScore);
    }
    ASSERT_EQ(root->currentLabel(), "over");
    // The clock starts each sentence at 45, so one tick leaves 44 for fourteen rounds (616), and
    // the fourth round scores 34, for 650 in all.
    EXPECT_EQ(expectedScore, 14 * 44 + 34);  // each round waited for one tick, the fourth for ten more
    EXPECT_EQ(best(49), expectedScore);
    EXPECT_EQ(lastBooked(49), expectedScore);
    EXPECT_EQ(total(), before + expectedScore);
}

TEST_F(Prepositions, ATickInsideTheSolveDelayCountsAndAClockAtZeroGivesNothing) {
    enterGame(false, 3);
    waitForTick(*game);
    // The tick that follows falls inside the 150 ms solve delay, so the score gets one less than
    // the clock showed at the tap.
    player.wait(900);  // 100 ms before the next tick
    const double left = game->timeLimit;
    tapAnswer();
    player.wait(160);
    EXPECT_EQ(game->score, left - 1);
    player.wait(46000);
    EXPECT_EQ(game->timeLimit, 0);
    EXPECT_EQ(root->currentLabel(), "g49") << "the clock never ends the game";
    // A solve at zero adds nothing but still resets the clock to 45 for the next sentence.
    tapAnswer();
    player.wait(160);
    EXPECT_EQ(game->score, left - 1);
    EXPECT_EQ(game->timeLimit, 45);
}

TEST_F(Prepositions, TheFifthWrongTapEndsTheGameAndAWrongWordKeepsItsLook) {
    enterGame(false, 4);
    // The same wrong tile is pressed five times; it neither fades nor leaves, so one pointer
    // serves every tap.
    auto other = wrongTile(*game, game->correctA);
    ASSERT_NE(other, nullptr);
    for (int k = 1; k <= 4; ++k) {
        tap(other);
        EXPECT_EQ(game->lives, 5 - k);
        EXPECT_DOUBLE_EQ(other->alpha(), 1);
    }
    const double before = total();
    tap(other);
    ASSERT_EQ(root->currentLabel(), "over");
    // A game lost on lives books 0 and leaves the running total unchanged.
    EXPECT_EQ(lastBooked(49), 0);
    EXPECT_EQ(total(), before);
}

TEST_F(Prepositions, ThePracticeStopsAfterFifteenAndHandsNothingOver) {
    enterGame(true, 5);
    EXPECT_FALSE(game->tf_limit()->visible());
    EXPECT_TRUE(game->mcPractice()->visible());
    const std::size_t booked = bookings(49);
    for (int round = 1; round <= 15; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(text("game.mcRound.tf_round"), "ROUND " + std::to_string(round) + "/15");
        // In practice a wrong tap costs no life.
        if (round == 1) {
            tapOther();
            EXPECT_EQ(game->lives, 5);
        }
        tapAnswer();
        player.wait(160);
        // In practice the next sentence waits for btnNext, which shows frame 2 only on the
        // fifteenth sentence.
        ASSERT_TRUE(game->btnNext()->visible());
        EXPECT_EQ(game->btnNext()->currentFrame(), round == 15 ? 2 : 1);
        tap(game->btnNext());
    }
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 0) << "the 0 of the game's frame";
    EXPECT_EQ(bookings(49), booked);
}

TEST_F(Prepositions, AnAnswerStandingTwiceShowsTwoGapsAndOneTapSolvesBoth) {
    enterGame(false, 6);
    putUp([](const rt::Value& item) { return item[0].toString() == "They are not\u00a0at\u00a0home\u00a0at\u00a0the moment."; });
    // The no-break spaces around each "at" go out with it, so both gaps read " __ " with plain
    // spaces.
    EXPECT_EQ(panel(), "THEY ARE NOT __ HOME __ THE MOMENT.");
    const double round = game->current_a;
    tapAnswer();
    // Once solved, the sentence comes back with its original no-break spaces.
    EXPECT_EQ(panel(), "THEY ARE NOT\u00a0AT\u00a0HOME\u00a0AT\u00a0THE MOMENT.");
    player.wait(160);
    EXPECT_EQ(game->current_a, round + 1);
    EXPECT_GT(game->score, 0);
}

TEST_F(Prepositions, AnAnswerSetOffByNoBreakSpacesIsGappedLikeAnyOther) {
    enterGame(false, 7);
    putUp([](const rt::Value& item) { return item[0].toString() == "The weather is often terrible in London."; });
    // An answer set off by plain spaces ("in") and one set off by no-break spaces ("at") give the
    // same gap.
    EXPECT_EQ(panel(), "THE WEATHER IS OFTEN TERRIBLE __ LONDON.");
    putUp([](const rt::Value& item) { return item[0].toString() == "My friend is good\u00a0at\u00a0playing volleyball."; });
    EXPECT_EQ(panel(), "MY FRIEND IS GOOD __ PLAYING VOLLEYBALL.");
}

}  // namespace
}  // namespace lark::test
