// Game 12's scoring: 25 per word judged right, the seconds left as points only in a round without mistakes,
// one life per round with a mistake, 250 per life left after round 10, and the hearts that show the lives.
#include "tests/games/spelling_judgement/Game12Fixture.h"

namespace lark::test {
namespace {

using Game12Scoring = Game12Fixture;

TEST_F(Game12Scoring, EachJudgementGoesByTheTickAndTheShownForm) {
    // correct: the word shows its correct spelling; ticked: the player marked it as spelled right.
    struct Case {
        int correct;
        bool ticked;
        bool right;
    } cases[] = {{1, true, true}, {0, false, true}, {0, true, false}, {1, false, false}};
    enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.correct) + (c.ticked ? " ticked" : " not ticked"));
        root->score = 0;
        root->lives = rt::Value(5);
        restartRound();
        untilPlay();
        for (int n = 1; n <= 4; ++n) {
            button(n)->set("correct", rt::Value(c.correct));
            if (c.ticked) tick(n);
            EXPECT_EQ(tickFrame(n), c.ticked ? SpellingCheckGame::kTickOn : SpellingCheckGame::kTickOff);
        }
        pressCheck();
        EXPECT_EQ(label(), "CHECKING");
        EXPECT_EQ(game->btnCheck()->alpha(), 0.6);
        // One word per 250 ms, 25 points each when right.
        player.wait(260);
        EXPECT_TRUE(markerShown(1));
        EXPECT_FALSE(markerShown(2));
        EXPECT_EQ(root->score, c.right ? 25 : 0);
        untilRoundOver();
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(markerFrame(n), c.right ? SpellingCheckGame::kMarkRight : SpellingCheckGame::kMarkWrong);
        EXPECT_EQ(game->mistake, !c.right);
        EXPECT_EQ(root->score, c.right ? 100 + 45 : 0);
        EXPECT_EQ(text("g12.tf_score"), rt::numberToString(root->score));
        // Four wrong judgements cost one life, not four.
        EXPECT_EQ(root->lives.toNumber(), c.right ? 5 : 4);
    }
}

TEST_F(Game12Scoring, TheSecondsLeftBecomePointsOnlyInARoundWithoutMistakes) {
    struct Case {
        const char* name;
        std::array<bool, 4> rights;
        bool relax;
        double secondsPlayed;
        double points;
        int livesAfter;
    } cases[] = {
        {"all right at once", {true, true, true, true}, false, 0, 100 + 45, 5},
        {"all right after 10 s", {true, true, true, true}, false, 10, 100 + 35, 5},
        {"one wrong", {true, false, true, true}, false, 0, 75, 4},
        {"one wrong after 10 s", {true, true, true, false}, false, 10, 75, 4},
        {"all wrong", {false, false, false, false}, false, 0, 0, 4},
        {"relax, all right", {true, true, true, true}, true, 10, 100 + 1, 5},
        {"relax, two wrong", {false, true, false, true}, true, 0, 50, 5},
    };
    enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root->score = 0;
        root->lives = rt::Value(5);
        root->relax = c.relax ? 1 : 0;
        restartRound();
        untilPlay();
        player.wait(c.secondsPlayed * 1000 + 10);
        answerAll(c.rights);
        pressCheck();
        untilRoundOver();
        EXPECT_EQ(root->score, c.points);
        EXPECT_EQ(root->lives.toNumber(), c.livesAfter);
        EXPECT_EQ(label(), "NEXT");
        EXPECT_EQ(infoFrame(), SpellingCheckGame::kInfoNext);
        EXPECT_EQ(game->btnCheck()->alpha(), 1);
        // The seconds always count down to 0, points or not.
        EXPECT_EQ(text("g12.tf_limit"), "0");
        EXPECT_FALSE(game->tmBonus->running());
    }
}

TEST_F(Game12Scoring, ARoundWithoutMistakesShowsTheBonusPhase) {
    enter();
    untilPlay();
    answerAll(kAllRight);
    pressCheck();
    player.wait(1010);
    EXPECT_EQ(label(), "ADDING BONUS");
    EXPECT_EQ(infoFrame(), SpellingCheckGame::kInfoBonus);
    // 45 seconds at 5 ms each take about a quarter of a second.
    player.wait(200);
    EXPECT_FALSE(roundOver());
    player.wait(40);
    EXPECT_TRUE(roundOver());
    EXPECT_EQ(root->score, 145);
}

TEST_F(Game12Scoring, WhenTimeRunsOutTheWordsAreJudgedAsTheyStand) {
    struct Case {
        int correctWords;  // words showing their correct spelling, none of them ticked
        double points;
        int livesAfter;
    } cases[] = {{0, 100 + 1, 5}, {1, 75, 4}, {4, 0, 4}};
    enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.correctWords);
        root->score = 0;
        root->lives = rt::Value(5);
        restartRound();
        untilPlay();
        for (int n = 1; n <= 4; ++n) button(n)->set("correct", rt::Value(n <= c.correctWords ? 1 : 0));
        player.wait(44000);
        EXPECT_EQ(text("g12.tf_limit"), "1");
        EXPECT_FALSE(game->checkTimer() && game->checkTimer()->running());
        player.wait(1000);
        EXPECT_EQ(label(), "CHECKING");
        untilRoundOver();
        EXPECT_EQ(root->score, c.points);
        EXPECT_EQ(root->lives.toNumber(), c.livesAfter);
        EXPECT_EQ(text("g12.tf_limit"), "0");
        // No second left: the bonus phase is a single tick, and its timer (no repeat limit) stops.
        EXPECT_EQ(game->tmBonus->repeatCount(), 0);
        EXPECT_EQ(game->tmBonus->currentCount(), 1);
        EXPECT_FALSE(game->tmBonus->running());
        player.wait(500);
        EXPECT_EQ(game->tmBonus->currentCount(), 1);
        EXPECT_EQ(root->score, c.points);
    }
}

TEST_F(Game12Scoring, EachLifeLeftAfterRoundTenIsWorth250) {
    struct Case {
        int lives;
        bool relax;
        const char* label;
        double bonus;
        int livesAfter;
    } cases[] = {
        {5, false, "SUBMIT SCORE", 1250, 0}, {3, false, "SUBMIT SCORE", 750, 0},
        {1, false, "SUBMIT SCORE", 250, 0},  {5, true, "END GAME", 0, 5},
    };
    enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lives) + (c.relax ? " relax" : ""));
        root->score = 0;
        root->round = rt::Value(10);
        root->lives = rt::Value(c.lives);
        root->relax = c.relax ? 1 : 0;
        restartRound();
        playRound(kAllRight);
        const double afterRound = c.relax ? 101 : 145;
        EXPECT_EQ(label(), c.label);
        EXPECT_EQ(infoFrame(), SpellingCheckGame::kInfoLastRound);
        // One life per 150 ms.
        player.wait(160);
        EXPECT_EQ(root->score, afterRound + (c.relax ? 0 : 250));
        player.wait(150.0 * c.lives);
        EXPECT_EQ(root->score, afterRound + c.bonus);
        EXPECT_EQ(text("g12.tf_score"), rt::numberToString(afterRound + c.bonus));
        EXPECT_EQ(root->lives.toNumber(), c.livesAfter);
        if (!c.relax) {
            EXPECT_EQ(heartsShown(), 0);
        }
    }
}

TEST_F(Game12Scoring, TheHeartsFollowTheLivesDownToTheLastOne) {
    enter();
    for (int lost = 1; lost <= 5; ++lost) {
        SCOPED_TRACE(lost);
        playRound({false, true, true, true});
        const int left = 5 - lost;
        EXPECT_EQ(root->lives.toNumber(), left);
        EXPECT_EQ(heartsShown(), left);
        if (left == 0) break;
        // Heart l0 takes its last-life look while one life is left.
        EXPECT_EQ(frameOf("g12.mcLives.l0"),
                  left == 1 ? SpellingCheckGame::kHeartLastLife : SpellingCheckGame::kHeartLife);
        EXPECT_EQ(label(), "NEXT");
        pressCheck();
        EXPECT_EQ(root->round.toNumber(), lost + 1);
        // The next round's set-up shows the same lives on fresh hearts.
        EXPECT_EQ(heartsShown(), left);
        EXPECT_EQ(frameOf("g12.mcLives.l0"),
                  left == 1 ? SpellingCheckGame::kHeartLastLife : SpellingCheckGame::kHeartLife);
    }
    // Out of lives: the game is over, and the press ends it without advancing the round.
    EXPECT_EQ(infoFrame(), SpellingCheckGame::kInfoOutOfLives);
    EXPECT_EQ(label(), "SUBMIT SCORE");
    const double score = root->score;
    pressCheck();
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->round.toNumber(), 5);
    EXPECT_EQ(stored("g12").toNumber(), score);
}

TEST_F(Game12Scoring, LivesAboveFiveShowAsExtraLives) {
    enter();
    root->lives = rt::Value(7);
    restartRound();
    EXPECT_EQ(text("g12.tf_extralives"), "+2");
    playRound({true, true, false, true});
    EXPECT_EQ(root->lives.toNumber(), 6);
    EXPECT_EQ(text("g12.tf_extralives"), "+1");
    EXPECT_EQ(heartsShown(), 5);
    pressCheck();
    playRound({true, true, false, true});
    EXPECT_EQ(root->lives.toNumber(), 5);
    EXPECT_EQ(text("g12.tf_extralives"), "");
    EXPECT_EQ(heartsShown(), 5);
}

}  // namespace
}  // namespace lark::test
