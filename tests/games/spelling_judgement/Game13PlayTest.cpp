// Game 13 played as a person would: from the menu through the help screen, two levels with right and wrong
// judgements and the level bonus, the bar running out, and the score booked on the result screen.
#include <fstream>
#include <functional>
#include <iterator>

#include "runtime/store/Json.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "tests/games/spelling_judgement/Game13Fixture.h"

namespace lark::test {
namespace {

using Game13Play = Game13Fixture;

TEST_F(Game13Play, WholeGameFromTheMenuToTheResultScreen) {
    bootToMenu();
    // The leaderboard panel that opens over the result screen belongs to the online part; keep it shut.
    root->sopic->data()->set("autoSubmit", rt::Value(2));
    auto history = [this] { return stored("progress13").asArray(); };
    std::size_t before = history() ? history()->length() : 0;
    player.press("modes.btnNext");
    player.press("modes.btnNext");
    player.press("modes.btn13");
    EXPECT_EQ(text("mcHelp.tf_title"), "SPELLING CHALLENGE");
    ASSERT_EQ(root->currentLabel(), "howto");
    player.press("btnStart");
    ASSERT_EQ(root->currentLabel(), "g13");
    bind();
    EXPECT_EQ(root->gameMode, 13);
    EXPECT_EQ(root->level, 1);
    EXPECT_EQ(root->limit, 3);
    EXPECT_EQ(root->score, 0);

    // The pre-load: no word, no bar, no answer buttons for 1.3 s.
    EXPECT_EQ(panel()->currentLabel(), "preload");
    EXPECT_FALSE(visible("g13.btnCorrect"));
    EXPECT_FALSE(visible("g13.scaler"));
    player.wait(1300 - 2 * kFrameMs);
    EXPECT_FALSE(visible("g13.btnCorrect"));
    untilPlay();
    EXPECT_EQ(panel()->currentFrame(), SpellingChallengeGame::kRestFrame);
    EXPECT_NE(word(), "");

    // Level 1: a mistake at 0 costs nothing but a heart, three right answers finish the level.
    judgeAll("WRRR");
    double expected = 150;
    EXPECT_EQ(root->score, expected);
    double pIncrease = game->pIncrease;
    EXPECT_GE(pIncrease, 9);  // finished within two seconds: more than nine tenths of the bar left
    untilNextOffered();
    expected += kFrameRate * pIncrease + 4 * 100;
    EXPECT_EQ(root->score, expected);
    player.press("g13.mcInfo.btnNext");
    EXPECT_EQ(root->level, 2);
    EXPECT_EQ(root->limit, 4);

    // Level 2: two right, one wrong, then the bar runs out.
    untilPlay();
    judgeAll("RRW");
    expected += 100 - 15;
    EXPECT_EQ(root->score, expected);
    EXPECT_EQ(text("g13.tf_limit"), "2");
    player.wait(20000);
    ASSERT_EQ(root->currentLabel(), "over");

    // Booked: best, overall total and history, in memory and on disk.
    EXPECT_EQ(root->score, expected);
    EXPECT_EQ(text("tf_score"), rt::numberToString(expected));
    EXPECT_EQ(stored("g13"), rt::Value(expected));
    EXPECT_EQ(stored("total"), rt::Value(expected));
    ASSERT_NE(history(), nullptr);
    EXPECT_EQ(history()->length(), before + 1);
    EXPECT_EQ(history()->at(before), rt::Value(expected));
    std::ifstream in(dir / "larkspoonpro.json");
    rt::Value disk = rt::fromJson(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(disk.get("g13"), rt::Value(expected));
    EXPECT_EQ(disk.get("total"), rt::Value(expected));

    // Nothing of the game goes on adding after the booking.
    player.wait(3000);
    EXPECT_EQ(root->score, expected);

    // Again, and out at once: a second history entry of 0; the best and the total stay.
    player.press("btnAgain");
    ASSERT_EQ(root->currentLabel(), "g13");
    bind();
    EXPECT_EQ(root->level, 1);
    EXPECT_EQ(root->score, 0);
    untilPlay();
    player.press("g13.btnExit");
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g13"), rt::Value(expected));
    EXPECT_EQ(stored("total"), rt::Value(expected));
    EXPECT_EQ(history()->length(), before + 2);
    EXPECT_EQ(history()->at(before + 1), rt::Value(0));
}

// The exit button ends the game at any moment with the score so far, and nothing of the level (the
// pre-load, the bar, a sliding heart, the bonus) runs on to change the booked score.
TEST_F(Game13Play, ExitBooksTheScoreSoFarInEveryPhase) {
    struct Row {
        const char* phase;
        std::function<void()> reach;
        double score;
    };
    const Row rows[] = {
        {"pre-load", [] {}, 0},
        {"play, heart sliding",
         [this] {
             untilPlay();
             judgeAll("RRW");
         },
         85},
        {"bar bonus",
         [this] {
             untilPlay();
             judgeAll("RRR");
             player.frames(5);
         },
         150 + 5 * 10},
        {"heart bonus",
         [this] {
             untilPlay();
             judgeAll("RRR");
             player.wait(1000 + 2 * kFrameMs + 200);
         },
         150 + 40 * 10 + 100},
    };
    bootToMenu();
    double total = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.phase);
        root->gotoAndStop(rt::Value("menu"));
        root->playFromSaved(rt::Value(13));
        bind();
        row.reach();
        EXPECT_EQ(root->score, row.score);
        player.press("g13.btnExit");
        ASSERT_EQ(root->currentLabel(), "over");
        total += row.score;
        EXPECT_EQ(stored("total"), rt::Value(total));
        player.wait(3000);
        EXPECT_EQ(root->score, row.score);
        EXPECT_EQ(stored("total"), rt::Value(total));
    }
}

}  // namespace
}  // namespace lark::test
