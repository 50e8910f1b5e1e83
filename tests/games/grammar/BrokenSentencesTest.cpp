// Game 47, broken sentences, on the real document: ten sentences rebuilt to the result screen with the booked
// best, history and total; the last tile placing itself; the tenth wrong tap; the clock at 0; relax mode with
// its next button; the exit; and the challenge's stop hook halting the clock.
#include "games/grammar/BrokenSentencesGame.h"
#include "tests/games/grammar/GrammarFixture.h"

namespace lark::test {
namespace {

class BrokenSentences : public GrammarFixture {
protected:
    void enterGame(bool relax = false, std::uint64_t seed = 0) {
        game = enter<BrokenSentencesGame>(47, relax, seed);
        ASSERT_NE(game, nullptr);
    }
    // Taps the pieces in order until the last one has placed itself.
    void solveSentence() {
        const double round = game->current_a;
        for (int guard = 0; guard < 20 && game->current_a == round && !game->ended(); ++guard) {
            if (game->current >= static_cast<double>(game->sentOrig.size()) - 1) break;  // relax: done, waiting
            auto tile = poolTile(*game, expected(*game));
            ASSERT_NE(tile, nullptr);
            tap(tile);
        }
    }
    std::shared_ptr<BrokenSentencesGame> game;
};

TEST_F(BrokenSentences, TenSentencesScoreTenAPieceButTheLastAndTheSecondsLeft) {
    enterGame(false, 3);
    const double before = total();
    EXPECT_EQ(text("game.tf_limit"), "150");
    EXPECT_TRUE(game->mcHelp()->visible());
    double expectedScore = 0;
    for (int round = 1; round <= BrokenSentencesGame::kRounds; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(text("game.tf_round"), "ROUND " + std::to_string(round) + "/10");
        const std::size_t n = game->sentOrig.size();
        ASSERT_EQ(game->all.size(), n);
        // The round's tiles lie in rows inside the 380 pixels, from the top left.
        for (const auto& tile : game->all) {
            EXPECT_GE(tile->x(), 0);
            EXPECT_LE(tile->x() + SentenceTapGame::faceOf(tile)->width(), SentenceTapGame::kRowWidth);
        }
        waitForTick(*game);
        const double left = game->timeLimit;
        solveSentence();
        if (round == 1) {
            EXPECT_FALSE(game->mcHelp()->visible()) << "the first tap hides the help";
        }
        // n − 1 taps at 10 and the seconds left; the last tile placed itself.
        expectedScore += 10.0 * static_cast<double>(n - 1) + left;
        EXPECT_EQ(game->score, expectedScore);
    }
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(best(47), expectedScore);
    EXPECT_EQ(lastBooked(47), expectedScore);
    EXPECT_EQ(total(), before + expectedScore);
    EXPECT_FALSE(game->tm->running());
}

TEST_F(BrokenSentences, TwoTilesOfOneWordServeAtEitherPlace) {
    enterGame(false, 4);
    // A sentence with a repeated word: both tiles read alike and either is right.
    game->holder()->removeChildren();
    game->all.clear();
    game->sentOrig = {"The", "cat", "is", "in", "the", "garden", "."};
    game->current = 0;
    for (std::size_t i = 0; i < game->sentOrig.size(); ++i) {
        auto tile = SentenceTapGame::makeTile("Word", game->sentOrig[i], static_cast<int>(i));
        game->all.push_back(tile);
        game->holder()->addChild(tile);
        game->layOut(tile);
        tile->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<SentenceTapGame*>(game.get()), &SentenceTapGame::tapWord);
        tile->setMouseChildren(false);
    }
    game->posX = game->lineSpace = 0;
    tap(game->all[4]);  // the second THE, at the first place
    EXPECT_EQ(game->current, 1);
    EXPECT_EQ(game->score, 10);
    for (std::size_t i : {1u, 2u, 3u, 0u}) tap(game->all[i]);
    EXPECT_EQ(game->current, 5);
    EXPECT_EQ(game->score, 50);
}

TEST_F(BrokenSentences, WrongTapsCostFivePointsAndALifeAndTheTenthEndsTheGame) {
    enterGame(false, 6);
    tap(poolTile(*game, expected(*game)));
    EXPECT_EQ(game->score, 10);
    for (int k = 1; k <= 9; ++k) {
        tap(wrongTile(*game, expected(*game)));
        EXPECT_EQ(game->score, std::max(0, 10 - 5 * k));
        EXPECT_EQ(game->lives, 10 - k);
    }
    EXPECT_EQ(root->currentLabel(), "g47");
    const double before = total();
    tap(wrongTile(*game, expected(*game)));
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(lastBooked(47), 0);
    EXPECT_EQ(total(), before);
}

TEST_F(BrokenSentences, TheClockStaysAtZeroAndTheSentenceThenAddsNothing) {
    enterGame(false, 8);
    player.wait(155000);
    EXPECT_EQ(text("game.tf_limit"), "0");
    EXPECT_EQ(root->currentLabel(), "g47");
    const double n = static_cast<double>(game->sentOrig.size());
    solveSentence();
    EXPECT_EQ(game->score, 10 * (n - 1));
    EXPECT_EQ(game->timeLimit, 150);
}

TEST_F(BrokenSentences, RelaxModeShowsTheNextButtonAndItsLastLook) {
    enterGame(true, 10);
    EXPECT_FALSE(game->tf_score()->visible());
    EXPECT_FALSE(game->tf_limit()->visible());
    const std::size_t booked = bookings(47);
    root->score = 0;
    for (int round = 1; round <= BrokenSentencesGame::kRounds; ++round) {
        SCOPED_TRACE(round);
        if (round == 2) {
            tap(wrongTile(*game, expected(*game)));
            EXPECT_EQ(game->lives, 10);
        }
        solveSentence();
        ASSERT_TRUE(game->btnNext()->visible());
        EXPECT_EQ(game->holder()->numChildren(), 0) << "the last tile placed itself";
        EXPECT_EQ(game->btnNext()->currentFrame(),
                  round == 10 ? BrokenSentencesGame::kLastSentenceLook : BrokenSentencesGame::kNextLook);
        tap(game->btnNext());
    }
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 0);
    EXPECT_EQ(bookings(47), booked);
}

TEST_F(BrokenSentences, TheExitHandsTheScoreReached) {
    enterGame(false, 12);
    tap(poolTile(*game, expected(*game)));
    tap(poolTile(*game, expected(*game)));
    tap(game->btnExit());
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(lastBooked(47), 20);
    EXPECT_FALSE(game->tm->running());
}

TEST_F(BrokenSentences, AChallengeReachedHaltsTheClockThroughItsStopHook) {
    bootToMenu();
    if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
    rt::Math::seedRandom(14);
    root->startChallenge(rt::Value(47), rt::Value(20), rt::Value(1), rt::Value(5));
    player.frames(1);
    game = root->child<BrokenSentencesGame>("game");
    ASSERT_NE(game, nullptr);
    player.wait(2100);  // the intro, then the tracking starts
    EXPECT_EQ(root->challScore.as<rt::TextField>(), game->tf_score());
    tap(poolTile(*game, expected(*game)));
    tap(poolTile(*game, expected(*game)));
    EXPECT_EQ(text("game.tf_score"), "20");
    // The hook finds the clock by its name on the game.
    auto clock = game->tm;
    EXPECT_EQ(root->get("game").get("tm").as<rt::Timer>(), clock);
    player.wait(300);  // the poll sees the target: the game is halted and the challenge booked
    EXPECT_FALSE(clock->running());
    EXPECT_EQ(root->currentLabel(), "menu");
    auto done = root->completeChallenges.asArray();
    ASSERT_TRUE(done);
    ASSERT_EQ(done->length(), 1u);
    EXPECT_EQ(done->at(0).toNumber(), 1);
}

}  // namespace
}  // namespace lark::test
