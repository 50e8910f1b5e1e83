// Game 1 from its menu entry to the result screen: the intro that reveals the board and starts the clock,
// the three minutes, relax mode, the root's exit button, a challenge halted at its target, the letter draw,
// and everything stopped once the game is left.
#include "games/tile_path/WordCrushIntro.h"
#include "runtime/sound/SoundMixer.h"
#include "shared/sounds/ChainSound.h"
#include "tests/games/tile_path/WordCrushFixture.h"

namespace lark::test {
namespace {

using WordCrushRoad = WordCrushFixture;

TEST_F(WordCrushRoad, FromTheMenuThroughTheIntroAndTheClockToTheBookedResult) {
    enterFromMenu("modes.btn1", "btnStart");
    ASSERT_EQ(root->currentLabel(), "g1");
    bind();
    const auto history = historyLength(1);
    const double total = root->storedNumber("total");

    EXPECT_EQ(host->gameMode.toNumber(), 2);
    EXPECT_EQ(text("game.game.tf_time"), "03:00");
    EXPECT_EQ(host->lvlInfo()->currentFrame(), WordCrushIntro::kFirstBeat);
    for (const auto& egg : game->eggs) { EXPECT_FALSE(egg->visible()); }
    EXPECT_EQ(game->eggs.size(), 54u);
    untilStarted();
    EXPECT_EQ(host->lvlInfo()->currentFrame(), WordCrushIntro::kRest);
    for (const auto& egg : game->eggs) { EXPECT_TRUE(egg->visible()); }

    paintQuiet();
    paint(column(0, 0, 4), 3);
    path(*game, column(0, 0, 4));
    ASSERT_EQ(game->score->value(), 125);

    player.wait(1000);
    EXPECT_EQ(text("game.game.tf_time"), "02:59");
    player.wait(178000);
    EXPECT_EQ(text("game.game.tf_time"), "00:01");
    ASSERT_EQ(root->currentLabel(), "g1");
    player.wait(1000);  // the tick that reaches 0 ends the game
    expectBooked(1, 125, history, total);
    expectAllStopped(*game);
}

TEST_F(WordCrushRoad, RelaxModeHidesTheClockWhichStandsStillUntilTheExitButton) {
    bootToMenu();
    keepLeaderboardClosed();
    const auto history = historyLength(1);
    root->relax = 1;
    root->gameMode = 1;
    root->finalStart(nullptr);
    bind();
    untilStarted();
    EXPECT_FALSE(game->tf_time()->visible());
    player.wait(200000);
    EXPECT_EQ(root->currentLabel(), "g1");
    EXPECT_EQ(game->time->value(), 180);
    player.press("btnExit");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(historyLength(1), history);  // relax books nothing
}

TEST_F(WordCrushRoad, TheRootsExitButtonEndsTheGameWithItsScore) {
    enter();
    const auto history = historyLength(1);
    const double total = root->storedNumber("total");
    untilStarted();
    paintQuiet();
    paint(column(5, 6, 8), 2);
    path(*game, column(5, 6, 8));
    player.press("btnExit");
    expectBooked(1, 45, history, total);
    expectAllStopped(*game);
    EXPECT_EQ(host->parent(), nullptr);  // the host left with the frame
}

TEST_F(WordCrushRoad, AChallengeHaltsTheGameAtItsTarget) {
    bootToMenu();
    keepLeaderboardClosed();
    root->startChallenge(rt::Value(1), rt::Value(100), rt::Value(901), rt::Value(50));
    ASSERT_EQ(root->currentLabel(), "g1");
    bind();
    untilStarted();
    paintQuiet();
    paint(column(1, 0, 4), 2);
    path(*game, column(1, 0, 4));  // 125
    auto g = game;
    player.wait(300);
    EXPECT_EQ(root->currentLabel(), "menu");
    ASSERT_TRUE(root->completeChallenges.isArray());  // booked as a finished challenge
    bool booked = false;
    for (const auto& id : root->completeChallenges.asArray()->items()) booked = booked || id.toNumber() == 901;
    EXPECT_TRUE(booked);
    expectAllStopped(*g);
}

TEST_F(WordCrushRoad, TheHostPlaysItsSoundsWhileTheStoredMuteIsOn) {
    enter();
    root->sopic->data()->set("mute", rt::Value(1));
    settle(80);  // the intro's sounds have ended
    const auto before = rt::SoundMixer::channelCount();
    root->playSound(rt::Value(std::make_shared<ChainSound>()), rt::Value(1));
    EXPECT_EQ(rt::SoundMixer::channelCount(), before);  // the root's road follows the stored flag
    host->playSound(rt::Value(std::make_shared<ChainSound>()), rt::Value(1));
    EXPECT_EQ(rt::SoundMixer::channelCount(), before + 1);
    host->playSound(rt::Value("ChainSound"), rt::Value(1));  // not a sound: nothing
    EXPECT_EQ(rt::SoundMixer::channelCount(), before + 1);
}

TEST_F(WordCrushRoad, TheLetterDrawBalancesVowelsAndIssuesAtMostTwoMultipliers) {
    enter();
    game->used_letters.clear();
    game->bonuses_2 = 0;
    // First the bonus roll (a letter unless ceil(r × 20) is 9, 10 or 11), then the letter's own draw.
    drawFrom(*game, {0.01, 0.3,    // no vowel yet: a vowel, the second of A E I O U
                     0.01, 0.0,    // vowels at least half: a consonant, T
                     0.01, 0.99,   // M
                     0.01, 0.5,    // H
                     0.01, 0.9,    // fewer: by frequency, 90 -> Y
                     0.01, 0.0,    // one vowel in five letters: a vowel, A
                     0.01, 0.99,   // by frequency, 99 -> K
                     0.5, 0.5, 0.5, 0.45});
    std::vector<std::string> drawn;
    for (int k = 0; k < 11; ++k) {
        drawn.push_back(game->getLetteren());
        const bool bonus = drawn.back().size() > 1;
        game->used_letters.push_back(bonus ? "" : drawn.back());  // as a new tile records it
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"E", "T", "M", "H", "Y", "A", "K", "2x", "2x", "75", "50"}))
        << testing::PrintToString(drawn);
    EXPECT_EQ(game->bonuses_2, 2);
    drawFrom(*game, {0.51});
    EXPECT_EQ(game->getLetteren(), "100");
}

}  // namespace
}  // namespace lark::test
