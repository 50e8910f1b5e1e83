// Game 12 leaves nothing behind: presses that come too early or twice change nothing, the final press and
// the exit button settle the score before the result screen books it, and no timer of the game ticks on
// after the game has been left.
#include "runtime/clock/Timer.h"
#include "tests/games/spelling_judgement/Game12Fixture.h"

namespace lark::test {
namespace {

using Game12Faults = Game12Fixture;

TEST_F(Game12Faults, TheFinalPressDuringTheLivesBonusPaysEveryLifeBeforeTheScoreIsBooked) {
    enter();
    root->round = rt::Value(10);
    restartRound();
    playRound(kAllRight);
    player.wait(160);  // one life of five converted
    EXPECT_EQ(root->score, 145 + 250);
    pressCheck();
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 145 + 1250);
    EXPECT_EQ(root->lives.toNumber(), 0);
    EXPECT_EQ(root->round.toNumber(), 10);
    EXPECT_EQ(stored("g12").toNumber(), 145 + 1250);
    EXPECT_EQ(text("tf_score"), "1395");
    player.wait(2000);
    EXPECT_EQ(root->score, 145 + 1250);
    EXPECT_FALSE(game->livesTimer() && game->livesTimer()->running());
}

TEST_F(Game12Faults, ExitDuringTheLivesBonusAlsoPaysTheLivesLeft) {
    enter();
    root->round = rt::Value(10);
    root->lives = rt::Value(2);
    restartRound();
    playRound(kAllRight);
    player.press("g12.btnExit");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 145 + 500);
    EXPECT_EQ(stored("g12").toNumber(), 645);
}

TEST_F(Game12Faults, ExitWhileCheckingStopsTheCheckTicks) {
    enter();
    untilPlay();
    answerAll(kAllRight);
    pressCheck();
    player.wait(260);
    EXPECT_EQ(root->score, 25);
    player.press("g12.btnExit");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g12").toNumber(), 25);
    EXPECT_EQ(text("tf_score"), "25");
    player.wait(3000);
    EXPECT_EQ(root->score, 25);
    EXPECT_FALSE(game->checkTimer()->running());
}

TEST_F(Game12Faults, ExitDuringTheTimeBonusStopsIt) {
    enter();
    untilPlay();
    answerAll(kAllRight);
    pressCheck();
    player.wait(1050);  // four judgements and a few bonus ticks
    const double atExit = root->score;
    EXPECT_GT(atExit, 100);
    EXPECT_LT(atExit, 145);
    player.press("g12.btnExit");
    player.wait(1000);
    EXPECT_EQ(root->score, atExit);
    EXPECT_EQ(stored("g12").toNumber(), atExit);
    EXPECT_FALSE(game->tmBonus->running());
}

TEST_F(Game12Faults, ExitDuringTheIntroRestsTheBarAndPlayNeverStarts) {
    enter();
    player.frames(10);
    auto bar = game->info()->child<rt::MovieClip>("scaler");
    ASSERT_NE(bar, nullptr);
    player.press("g12.btnExit");
    EXPECT_EQ(bar->currentFrame(), 1);
    EXPECT_EQ(root->currentLabel(), "over");
    player.wait(2000);
    EXPECT_FALSE(game->tmLimit->running());
    EXPECT_EQ(root->score, 0);
}

TEST_F(Game12Faults, ExitDuringPlayStopsTheRoundClock) {
    enter();
    untilPlay();
    player.wait(5010);
    EXPECT_EQ(game->limit, 40);
    player.press("g12.btnExit");
    EXPECT_FALSE(game->tmLimit->running());
    EXPECT_FALSE(game->tmLimit->hasListener(rt::TimerEvent::TIMER, game.get(), &SpellingCheckGame::countdown4));
    // The result screen's "again" (called directly: automatic submission has opened the leaderboard panel
    // over the screen) starts a new game; only its own clock counts.
    auto old = game;
    root->again(nullptr);
    ASSERT_EQ(root->currentLabel(), "g12");
    bind();
    ASSERT_NE(game, old);
    player.wait(4200);  // the intro and three seconds
    EXPECT_EQ(old->limit, 40);
    EXPECT_EQ(text("g12.tf_limit"), "42");
    EXPECT_EQ(root->score, 0);
}

TEST_F(Game12Faults, ASecondCheckPressWhileCheckingChangesNothing) {
    enter();
    untilPlay();
    answerAll(kAllRight);
    pressCheck();
    auto ticks = game->checkTimer();
    player.wait(300);
    pressCheck();
    EXPECT_EQ(game->checkTimer(), ticks);
    untilRoundOver();
    EXPECT_EQ(root->score, 145);
}

TEST_F(Game12Faults, APressOnAWordWhileCheckingRevealsItsSpellingButNotItsJudgement) {
    enter();
    untilPlay();
    for (int n = 1; n <= 4; ++n) button(n)->set("correct", rt::Value(0));
    button(4)->set("correctWord", rt::Value("RIGHTWORD"));
    tick(4);  // a ticked misspelling: judged wrong whatever it shows
    pressCheck();
    tick(4);
    EXPECT_EQ(word(4), "RIGHTWORD");
    EXPECT_EQ(markerFrame(4), SpellingCheckGame::kMarkRevealed);
    EXPECT_FALSE(markerShown(4));
    EXPECT_EQ(tickFrame(4), SpellingCheckGame::kTickOn);
    untilRoundOver();
    EXPECT_EQ(root->score, 75);
    EXPECT_TRUE(game->mistake);
    EXPECT_TRUE(markerShown(4));
    // Still revealing after the round is over, until the next press.
    tick(1);
    EXPECT_EQ(markerFrame(1), SpellingCheckGame::kMarkRevealed);
}

TEST_F(Game12Faults, APressOnAWordTogglesItsTick) {
    enter();
    untilPlay();
    tick(2);
    EXPECT_EQ(tickFrame(2), SpellingCheckGame::kTickOn);
    tick(2);
    EXPECT_EQ(tickFrame(2), SpellingCheckGame::kTickOff);
}

TEST_F(Game12Faults, EveryRoundStartsOnFreshChildrenWithoutTheLastRoundsListeners) {
    enter();
    playRound({true, false, true, true});
    auto oldCheck = game->btnCheck();
    auto oldWord = button(1);
    tick(1);  // reveal on the old round's word
    pressCheck();
    EXPECT_EQ(root->round.toNumber(), 2);
    EXPECT_NE(game->btnCheck(), oldCheck);
    EXPECT_NE(button(1), oldWord);
    EXPECT_EQ(label(), "CHECK");
    EXPECT_EQ(game->checkNum, 1);
    EXPECT_FALSE(game->mistake);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(tickFrame(n), SpellingCheckGame::kTickOff);
        EXPECT_FALSE(markerShown(n));
        EXPECT_EQ(markerFrame(n), SpellingCheckGame::kMarkRight);
    }
    EXPECT_FALSE(game->btnCheck()->hasListener(rt::MouseEvent::MOUSE_DOWN, game.get(), &SpellingCheckGame::goNext));
    // One press in the new round starts the check and nothing else.
    untilPlay();
    pressCheck();
    EXPECT_EQ(root->round.toNumber(), 2);
    EXPECT_EQ(label(), "CHECKING");
    EXPECT_EQ(root->currentLabel(), "g12");
}

TEST_F(Game12Faults, NoTimerOfAFinishedGameKeepsRunning) {
    enter();
    const std::size_t before = rt::Timer::runningCount();
    playRound(kAllRight);
    player.press("g12.btnExit");
    player.wait(500);
    EXPECT_LE(rt::Timer::runningCount(), before);
    for (const auto& t : {game->tmLimit, game->tmBonus, game->checkTimer(), game->livesTimer()})
        EXPECT_FALSE(t && t->running());
}

}  // namespace
}  // namespace lark::test
