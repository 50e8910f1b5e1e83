// Game 58's rules of play: what a right or wrong judgement and a run-out bar do to the score, the lives and
// the hearts; when a level completes or fails and what it earns; the feedback marker; the words shown and
// the review; the shuffle of the list.
#include <algorithm>
#include <set>

#include "games/spelling_judgement/MisspellingList.h"
#include "tests/games/spelling_judgement/Game58Fixture.h"

namespace lark::test {
namespace {

using rt::Value;

using Game58Play = Game58Fixture;

TEST_F(Game58Play, TheStartFillTakesOneAndAHalfSecondsAndIgnoresAnswers) {
    enter();
    untilSetUp();
    EXPECT_EQ(game->started, 0);
    EXPECT_EQ(game->gameMode, SpellingFastGame::kNormal);
    player.wait(1400);
    EXPECT_EQ(game->started, 0);
    EXPECT_NEAR(bar(), 1400.0 / 1500, 0.05);
    answer(true);
    answer(false);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->lives, 3);
    EXPECT_EQ(game->counter, 0);
    EXPECT_EQ(frameOf("game.mcTick"), SpellingFastGame::kMarkerRestFrame);
    player.wait(150);
    EXPECT_EQ(game->started, 1);
    EXPECT_EQ(game->counter, 1);
    EXPECT_TRUE(visible("game.tff"));
    EXPECT_NE(shownWord(), "GET READY");
}

TEST_F(Game58Play, ARightAnswerScoresTheShareOfTheBarLeft) {
    enterAndPlay();
    // At once: the whole 100.
    answer(true);
    EXPECT_EQ(game->score, 100);
    EXPECT_EQ(text("game.tf_score"), "100");
    EXPECT_EQ(game->counter, 2);
    EXPECT_EQ(bar(), 1);
    // With the bar nearly empty: a few points at most.
    player.wait(game->speed * 1000 - 150);
    double left = bar();
    ASSERT_GT(left, 0);
    ASSERT_LT(left, 0.05);
    answer(true);
    EXPECT_EQ(game->score, 100 + std::floor(left * 100));
    EXPECT_EQ(game->lives, 3);
    // The removed bar of that word never calls its run-out.
    player.wait(game->speed * 1000 - 100);
    EXPECT_EQ(game->lives, 3);
    EXPECT_EQ(game->counter, 3);
}

TEST_F(Game58Play, AWrongAnswerOrARunOutCostsTenPointsAndAHeartButNeverGoesBelowZero) {
    enterAndPlay();
    game->score = 5;
    answer(false);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(text("game.tf_score"), "0");
    EXPECT_EQ(game->lives, 2);
    EXPECT_FALSE(heartShown(2));
    EXPECT_EQ(game->counter, 2);  // the next word follows at once
    EXPECT_EQ(bar(), 1);

    answer(true);
    double s = game->score;
    runOut();
    EXPECT_EQ(game->score, s - 10);
    EXPECT_EQ(game->lives, 1);
    EXPECT_FALSE(heartShown(1));
    EXPECT_TRUE(heartShown(0));
    EXPECT_EQ(frameOf("game.mcTick"), 3);
    EXPECT_EQ(game->counter, 4);
}

// The animation shows its frame 1 at the answer; on its frame 15 it clears the marker.
TEST_F(Game58Play, TheFeedbackMarkerClearsItselfOnTheAnimationsFifteenthFrame) {
    enterAndPlay();
    answer(true);
    EXPECT_EQ(player.read("game.mcTick.currentLabel").toString(), "correct");
    player.frames(13);
    EXPECT_EQ(frameOf("game.mcTick"), 2);
    player.frames(1);
    EXPECT_EQ(frameOf("game.mcTick"), SpellingFastGame::kMarkerRestFrame);
    answer(false);
    EXPECT_EQ(player.read("game.mcTick.currentLabel").toString(), "wrong");
    player.frames(13);
    EXPECT_EQ(frameOf("game.mcTick"), 3);
    player.frames(1);
    EXPECT_EQ(frameOf("game.mcTick"), SpellingFastGame::kMarkerRestFrame);
}

TEST_F(Game58Play, LosingTheLastLifeByAWrongPressFailsTheLevelAtOnce) {
    enterAndPlay();
    answer(true);  // 100
    answer(false);  // 90
    answer(false);  // 80
    EXPECT_FALSE(panelShown("mcFail"));
    answer(false);  // the last life
    ASSERT_TRUE(panelShown("mcFail"));
    EXPECT_TRUE(game->konec);
    EXPECT_EQ(text("game.mcFail.tf_level"), "LEVEL 1 FAILED");
    EXPECT_EQ(game->score, 70);
    EXPECT_EQ(text("game.tf_score"), "80");  // the field still shows the score before the deduction
    EXPECT_EQ(heartsShown(), 0);
    // Nothing runs on behind the panel.
    double counter = game->counter;
    player.wait(8000);
    EXPECT_EQ(game->counter, counter);
    EXPECT_EQ(game->lives, 0);
    // The store was not touched by the failed level.
    EXPECT_TRUE(saved("lastlevel").isUndefined());

    // "repeat": the same level again, from the score it began with, with fresh hearts.
    player.press("game.mcFail.btnNext");
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->lives, 3);
    EXPECT_EQ(heartsShown(), 3);
    EXPECT_FALSE(panelShown("mcFail"));
    EXPECT_FALSE(game->konec);
}

// The bonus of a completed level counts the lives left: 100 + (lives + 1) x 50.
TEST_F(Game58Play, TheLevelBonusFollowsTheLivesLeft) {
    struct Row {
        int wrong;      // the first words judged wrong, the rest right at once
        double judged;  // the score before the bonus (a deduction never takes it below 0)
        double bonus;
    };
    for (Row r : {Row{0, 800, 300}, Row{1, 700, 250}, Row{2, 600, 200}}) {
        SCOPED_TRACE(std::to_string(r.wrong) + " wrong");
        enterAndPlay();
        for (int w = 1; w <= 8; ++w) answer(w > r.wrong);
        ASSERT_TRUE(panelShown("mcLevel"));
        EXPECT_EQ(game->lives, 3 - r.wrong);
        EXPECT_EQ(game->score, r.judged + r.bonus);
        EXPECT_EQ(text("game.tf_score"), rt::numberToString(r.judged + r.bonus));
        restart();
        std::filesystem::remove(dir / "spellingfast.json");  // the next round starts without a saved game
    }
}

TEST_F(Game58Play, ARunOutOnTheEighthWordStillCompletesTheLevel) {
    enterAndPlay();
    for (int w = 1; w <= 7; ++w) answer(true);
    EXPECT_EQ(text("game.tf_count"), "8/8");
    runOut();
    ASSERT_TRUE(panelShown("mcLevel"));
    EXPECT_FALSE(panelShown("mcFail"));
    EXPECT_EQ(game->score, 700 - 10 + 250);
    EXPECT_EQ(saved("lastlevel"), Value(2));
    EXPECT_EQ(saved("lastscore"), Value(940));
}

// Each word is an entry's correct spelling or its first misspelling, in upper case; a second misspelling
// is never shown; the review and `words` take the correct spelling either way.
TEST_F(Game58Play, TheShownWordsComeFromTheListAndTheReviewListsTheirCorrectSpellings) {
    enterAndPlay();
    int threeForms = 0, misspelt = 0;
    for (int level = 1; level <= 3; ++level) {
        std::string review;
        for (int w = 1; w <= 8; ++w) {
            Value e = entry();
            ASSERT_TRUE(e.isArray());
            std::string right = rt::str::toUpperCase(e[0].toString());
            std::string wrongForm = rt::str::toUpperCase(e[1].toString());
            EXPECT_EQ(shownWord(), game->correct == 1 ? right : wrongForm);
            if (e.asArray()->length() == 3) ++threeForms;
            if (game->correct == 0) ++misspelt;
            EXPECT_EQ(game->words.asArray()->at(w - 1), e[0]);
            review += right + "\n";
            answer(true);
        }
        ASSERT_TRUE(panelShown("mcLevel"));
        EXPECT_EQ(text("game.mcWords.tf_words"), review);
        player.press("game.mcLevel.btnNext");
        untilWord();
    }
    // The run met both kinds of entry and both forms on screen.
    EXPECT_GT(threeForms, 0);
    EXPECT_GT(misspelt, 0);
}

// The list is reordered in place before every word: after many words it still holds every entry once.
TEST_F(Game58Play, TheShuffledListStaysAPermutationOfTheGamesCopy) {
    enterAndPlay();
    auto copy = MisspellingList::copyFor(58);
    std::multiset<std::string> expected, firsts;
    for (const Value& e : copy->items()) expected.insert(rt::toJson(e));
    for (int w = 0; w < 6; ++w) {
        firsts.insert(rt::toJson(entry()));
        answer(true);
    }
    std::multiset<std::string> now;
    for (const Value& e : game->a.asArray()->items()) now.insert(rt::toJson(e));
    EXPECT_EQ(now, expected);
    // Reordered, not left in place: six words did not all come from the list's first entry.
    EXPECT_GT(firsts.size(), 1u);
    EXPECT_EQ(game->a.asArray()->length(), 1319u);
}

TEST_F(Game58Play, TheReviewOpensAndClosesFromBothPanels) {
    enterAndPlay();
    for (int w = 1; w <= 8; ++w) answer(true);
    ASSERT_TRUE(panelShown("mcLevel"));
    for (int i = 0; i < 2; ++i) {
        player.press("game.mcLevel.btnReview");
        EXPECT_EQ(player.read("game.mcWords.y").toNumber(), -330);
        EXPECT_TRUE(panelShown("mcLevel"));  // the panel stays where it is
        player.press("game.mcWords.btnOver");
        EXPECT_EQ(player.read("game.mcWords.y").toNumber(), -3000);
    }
    player.press("game.mcLevel.btnNext");
    untilWord();
    for (int w = 1; w <= 3; ++w) answer(false);
    ASSERT_TRUE(panelShown("mcFail"));
    player.press("game.mcFail.btnReview");
    EXPECT_EQ(player.read("game.mcWords.y").toNumber(), -330);
    // Three words were shown in the failed level.
    std::string list = text("game.mcWords.tf_words");
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 3);
    player.press("game.mcWords.btnOver");
    EXPECT_EQ(player.read("game.mcWords.y").toNumber(), -3000);
}

}  // namespace
}  // namespace lark::test
