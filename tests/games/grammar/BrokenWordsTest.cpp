// Game 48, broken words, on the real document: rounds played flawlessly and with the hint to the result screen
// with the booked best, history and total; the tenth wrong tap; the clock at 0; the hint once the word is
// complete; relax mode with its next button; the exit; and nothing of the game acting after it has left.
#include "games/grammar/BrokenWordsGame.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/grammar/GrammarFixture.h"

namespace lark::test {
namespace {

// Each test enters game 48 with its own seed, so it gets its own sequence of words and tile pools.
class BrokenWords : public GrammarFixture {
protected:
    void enterGame(bool relax = false, std::uint64_t seed = 0) {
        game = enter<BrokenWordsGame>(48, relax, seed);
        ASSERT_NE(game, nullptr);
    }
    // Taps the word's pieces in order; returns how many it took.
    int solveWord() {
        // Each correct tap advances current by one, so a word of k pieces takes k taps, or k − 1
        // if the hint has already placed one.
        int taps = 0;
        while (game->current < static_cast<double>(game->sentOrig.size())) {
            auto tile = poolTile(*game, expected(*game));
            EXPECT_NE(tile, nullptr);
            // With no tile to tap, current would never move and the loop would never end.
            if (!tile) break;
            tap(tile);
            ++taps;
        }
        return taps;
    }
    void tapWrong() {
        // Any pool tile other than the expected piece counts as wrong.
        auto tile = wrongTile(*game, expected(*game));
        ASSERT_NE(tile, nullptr);
        tap(tile);
    }
    std::shared_ptr<BrokenWordsGame> game;
};

TEST_F(BrokenWords, TenFlawlessWordsScoreTwoAPieceAndTheSecondsLeftAndAreBooked) {
    enterGame(false, 5);
    const double before = total();
    EXPECT_EQ(text("game.tf_limit"), "120");
    EXPECT_EQ(text("game.tf_lives"), "10");
    double expectedScore = 0;
    for (int round = 1; round <= BrokenWordsGame::kRounds; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(text("game.mcRound.tf_round"), "ROUND " + std::to_string(round) + "/10");
        // The bank row at current_a supplies element 1, which the help panel shows in capitals.
        const auto bank = game->a.asArray();
        EXPECT_EQ(text("game.mcHelp.tf"), rt::str::toUpperCase(bank->at(static_cast<std::size_t>(game->current_a))[1].toString()));
        // The pool: the word's pieces and at least one piece of each of the next two words.
        EXPECT_GE(game->all.size(), game->sentOrig.size() + 2);
        // Reading timeLimit just after a tick means the seconds left stay the same until the word
        // is solved.
        waitForTick(*game);  // the word is solved well inside one second of the clock
        const double left = game->timeLimit;
        const int k = static_cast<int>(game->sentOrig.size());
        EXPECT_EQ(solveWord(), k);
        // Once the last piece is placed, allow stays false until the next word is laid out.
        EXPECT_FALSE(game->allow) << "complete: no more taps";
        // The seconds are added only when the completion delay ends, so the score is checked after
        // it.
        player.wait(BrokenWordsGame::kCompleteDelayMs);
        // Example: a word of 4 pieces solved with 110 seconds left adds 2 × 4 + 110 = 118.
        expectedScore += 2.0 * k + left;
        EXPECT_EQ(game->score, expectedScore);
    }
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, expectedScore);
    EXPECT_EQ(best(48), expectedScore);
    EXPECT_EQ(lastBooked(48), expectedScore);
    EXPECT_EQ(total(), before + expectedScore);
    EXPECT_FALSE(game->tm->running());
}

TEST_F(BrokenWords, TheHintPlacesTheNextPieceForFifteenSecondsOnceARound) {
    enterGame(false, 7);
    // The clock starts at 120 and loses one second per tick, so three ticks leave 117.
    player.wait(3000);  // three ticks: 117 left
    EXPECT_EQ(text("game.tf_limit"), "117");
    const std::string next = expected(*game);
    tap(game->btnHint());
    // The hint places the expected piece in holder2 itself, so current moves from 0 to 1 without a
    // tap.
    EXPECT_EQ(game->current, 1);
    ASSERT_EQ(game->holder2()->numChildren(), 1);
    EXPECT_EQ(SentenceTapGame::textOf(std::dynamic_pointer_cast<rt::MovieClip>(game->holder2()->getChildAt(0))), next);
    // The hint costs 15 seconds: 117 − 15 = 102.
    EXPECT_EQ(game->timeLimit, 102);
    EXPECT_EQ(text("game.tf_limit"), "102");
    EXPECT_EQ(game->score, 0) << "a hinted piece earns nothing";
    EXPECT_FALSE(game->btnHint()->visible());
    const int k = static_cast<int>(game->sentOrig.size());
    solveWord();
    player.wait(250);
    // Only the k − 1 tapped pieces earn 2 each, then the 102 seconds left are added.
    EXPECT_EQ(game->score, 2.0 * (k - 1) + 102);
    EXPECT_TRUE(game->btnHint()->visible()) << "back for the next word";
}

TEST_F(BrokenWords, AHintOnACompleteWordChangesNothing) {
    enterGame(false, 9);
    // Right after the last tap the 200 ms completion delay is still running.
    solveWord();
    // The 200 ms before the next word: the word is complete.
    const double limit = game->timeLimit, score = game->score;
    const auto placed = game->holder2()->numChildren();
    game->addHint();
    EXPECT_EQ(game->timeLimit, limit);
    EXPECT_EQ(game->score, score);
    EXPECT_EQ(game->holder2()->numChildren(), placed);
    // The button stays visible because the hint was not spent on a complete word.
    EXPECT_TRUE(game->btnHint()->visible());
}

TEST_F(BrokenWords, WrongTapsCostAPointAndALifeAndTheTenthEndsTheGame) {
    enterGame(false, 11);
    tap(poolTile(*game, expected(*game)));
    // Scoring runs 2, then 1, then 0, then stays at 0, since each wrong tap takes a point but the
    // score never goes below 0.
    EXPECT_EQ(game->score, 2);
    tapWrong();
    EXPECT_EQ(game->score, 1);
    EXPECT_EQ(game->lives, 9);
    tapWrong();
    EXPECT_EQ(game->score, 0);
    tapWrong();
    EXPECT_EQ(game->score, 0) << "never below 0";
    EXPECT_EQ(game->lives, 7);
    EXPECT_EQ(text("game.tf_lives"), "7");
    const double before = total();
    // Lives stand at 7, so seven more wrong taps reach 0 and end the game, booking 0.
    for (int k = 0; k < 7; ++k) tapWrong();
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 0);
    EXPECT_EQ(lastBooked(48), 0);
    EXPECT_EQ(total(), before);
    EXPECT_TRUE(game->ended());
}

TEST_F(BrokenWords, TheClockStopsAtZeroAndTheWordThenAddsNothing) {
    enterGame(false, 13);
    // 125 seconds is past the 120-second limit, yet the clock only stops at 0 and the game goes
    // on.
    player.wait(125000);
    EXPECT_EQ(game->timeLimit, 0);
    EXPECT_EQ(text("game.tf_limit"), "0");
    EXPECT_EQ(root->currentLabel(), "g48") << "the clock never ends the game";
    const int k = static_cast<int>(game->sentOrig.size());
    solveWord();
    player.wait(250);
    // With 0 seconds left the word earns only its 2 per piece.
    EXPECT_EQ(game->score, 2.0 * k);
    EXPECT_EQ(game->timeLimit, 120) << "the next word starts the clock again";
    // A hint with fewer than 15 seconds left leaves 0.
    player.wait(110000);
    tap(game->btnHint());
    EXPECT_EQ(game->timeLimit, 0);
}

TEST_F(BrokenWords, RelaxModeWaitsForTheNextButtonAndHandsNothingOver) {
    enterGame(true, 17);
    EXPECT_FALSE(game->tf_score()->visible());
    EXPECT_FALSE(game->tf_lives()->visible());
    EXPECT_FALSE(game->tf_limit()->visible());
    // In relax mode the hint button sits at its parked height.
    EXPECT_EQ(game->btnHint()->y(), BrokenWordsGame::kHintParkedY);
    root->score = 0;
    const std::size_t booked = bookings(48);
    for (int round = 1; round <= BrokenWordsGame::kRounds; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            tapWrong();
            EXPECT_EQ(game->lives, 10) << "no penalty";
            EXPECT_EQ(game->score, 0);
        }
        solveWord();
        // The 250 ms wait covers the 200 ms completion delay before the next button is checked.
        player.wait(250);
        ASSERT_TRUE(game->btnNext()->visible());
        EXPECT_FALSE(game->holder()->visible());
        EXPECT_EQ(game->btnNext()->currentFrame(), round == 10 ? BrokenWordsGame::kLastRoundLook : BrokenWordsGame::kNextLook);
        game->addHint();  // waiting for the button: nothing to hint
        // While the game waits for the button, every piece stays placed and addHint adds none.
        EXPECT_EQ(game->holder2()->numChildren(), static_cast<int>(game->sentOrig.size()));
        tap(game->btnNext());
    }
    ASSERT_EQ(root->currentLabel(), "over");
    // The game keeps its own score, but nothing reaches root->score or the bookings.
    EXPECT_EQ(root->score, 0) << "relax mode hands nothing over";
    EXPECT_GT(game->score, 0);
    EXPECT_EQ(bookings(48), booked);
}

TEST_F(BrokenWords, TheColourButtonTurnsHalfATurnAndSwitchesEveryTile) {
    enterGame(false, 21);
    auto button = game->btnBc();
    tap(poolTile(*game, expected(*game)));  // one tile placed, the others in the pool
    // A tap switches every tile, placed or still in the pool, to the switched look at once, while
    // the button starts its half turn.
    tap(button);
    for (const auto& tile : game->all) EXPECT_EQ(SentenceTapGame::faceOf(tile)->currentFrame(), SentenceTapGame::kSwitchedLook);
    player.frames(2);
    EXPECT_NE(button->rotation(), 0);
    // A tap while the button is still turning is ignored, so the tiles keep the switched look.
    tap(button);  // during the half turn: nothing
    for (const auto& tile : game->all) EXPECT_EQ(SentenceTapGame::faceOf(tile)->currentFrame(), SentenceTapGame::kSwitchedLook);
    player.wait(250);
    EXPECT_EQ(button->rotation(), 180);
    tap(button);
    player.wait(250);
    EXPECT_EQ(button->rotation(), 0) << "a whole turn reads back as 0";
    // Switching back restores each tile's face to its own colour, stored in "bg".
    for (const auto& tile : game->all) EXPECT_EQ(SentenceTapGame::faceOf(tile)->currentFrame(), tile->get("bg").toInt());
    tap(button);
    player.wait(250);
    // The next word's tiles start in their own colours, 1, 2, 3, 1, ... in pool order.
    solveWord();
    player.wait(250);
    for (std::size_t i = 0; i < game->all.size(); ++i) {
        // Colours cycle by pool index: tiles 0, 1, 2, 3 get 1, 2, 3, 1.
        EXPECT_EQ(game->all[i]->get("bg").toInt(), static_cast<int>(i % 3 + 1));
        EXPECT_EQ(SentenceTapGame::faceOf(game->all[i])->currentFrame(), static_cast<int>(i % 3 + 1));
    }
}

TEST_F(BrokenWords, TheExitHandsTheScoreReachedAndAPendingCompletionDoesNothing) {
    enterGame(false, 19);
    const int k = static_cast<int>(game->sentOrig.size());
    solveWord();
    // Solving leaves exactly one timer pending: the completion that would add the seconds.
    ASSERT_EQ(game->pendingTimers().size(), 1u);
    auto completion = game->pendingTimers().back();
    tap(game->btnExit());
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 2.0 * k);
    EXPECT_EQ(lastBooked(48), 2.0 * k);
    // The exit stops the pending completion, so the seconds left are never added after the game
    // has ended.
    EXPECT_FALSE(completion->running());
    player.wait(1500);
    EXPECT_EQ(game->score, 2.0 * k) << "no seconds added after the exit";
    EXPECT_EQ(lastBooked(48), 2.0 * k);
    EXPECT_FALSE(game->tm->running());
    // The clock is stopped and its TIMER listener removed as well, so no tick can reach the
    // finished game.
    EXPECT_FALSE(game->tm->hasEventListener(rt::TimerEvent::TIMER));
}

TEST_F(BrokenWords, LeavingByTheRootsMenuStopsTheClockTimersTweensAndShakes) {
    enterGame(false, 23);
    auto shaken = wrongTile(*game, expected(*game));
    tap(shaken);  // a shake of 15 frames starts
    EXPECT_TRUE(ShakeEffect::isShaking(*shaken));
    tap(game->btnBc());  // a half turn starts
    solveWord();         // the completion timer waits
    ASSERT_FALSE(game->pendingTimers().empty());
    auto completion = game->pendingTimers().back();
    // Leaving by the root's frame label instead of the exit button must also stop everything the
    // game started.
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_TRUE(game->ended());
    EXPECT_FALSE(game->tm->running());
    EXPECT_FALSE(completion->running());
    EXPECT_FALSE(TweenEngine::isTweening(rt::Value(game->btnBc())));
    for (const auto& tile : game->all) EXPECT_FALSE(ShakeEffect::isShaking(*tile));
    const double score = game->score;
    // Three seconds with no change in score or label shows that no timer, tween or shake acts once
    // the game has left.
    player.wait(3000);
    EXPECT_EQ(game->score, score);
    EXPECT_EQ(root->currentLabel(), "menu");
}

}  // namespace
}  // namespace lark::test
