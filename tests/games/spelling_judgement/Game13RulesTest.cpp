// Game 13's rules on the real document: level targets, judgements and hearts, the level bar, the bar and
// heart bonuses of a finished level, the choice of words, and the hidden answer.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "games/spelling_judgement/MisspellingList.h"
#include "runtime/timeline/Document.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "tests/games/spelling_judgement/Game13Fixture.h"

namespace lark::test {
namespace {

using Game13Levels = Game13Fixture;
using Game13Judging = Game13Fixture;
using Game13Bonus = Game13Fixture;
using Game13Bar = Game13Fixture;
using Game13Words = Game13Fixture;

TEST_F(Game13Levels, TargetIsLevelPlusTwoAndEveryLevelStartsOnFreshClips) {
    enterAndPlay();
    EXPECT_EQ(player.document()->stage().frameRate, kFrameRate);
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(root->level, level);
        EXPECT_EQ(root->limit, level + 2);
        EXPECT_EQ(text("g13.tf_level"), std::to_string(level));
        EXPECT_EQ(text("g13.tf_limit"), std::to_string(level + 2));
        EXPECT_EQ(game->lives, 5);
        EXPECT_EQ(heartsShown(), 5);
        auto oldHeart = game->getChildByName("l4");
        double heartX = oldHeart->x();

        // A wrong answer takes a heart but leaves the target; a right one never gives the heart back.
        judge(false);
        EXPECT_EQ(root->limit, level + 2);
        judge(true);
        player.wait(300);
        EXPECT_FALSE(heartShown(4));
        EXPECT_EQ(game->lives, 4);
        for (int k = 1; k < level + 2; ++k) judge(true);
        EXPECT_EQ(root->limit, 0);
        EXPECT_EQ(panel()->currentLabel(), "complete");
        untilNextOffered();
        player.press("g13.mcInfo.btnNext");

        // The next level's set-up runs on new clips, back in their places, and shows the pre-load first.
        auto newHeart = game->getChildByName("l4");
        ASSERT_NE(newHeart, nullptr);
        EXPECT_NE(newHeart, oldHeart);
        EXPECT_EQ(newHeart->x(), heartX);
        EXPECT_EQ(panel()->currentLabel(), "preload");
        EXPECT_FALSE(visible("g13.btnCorrect"));
        EXPECT_FALSE(visible("g13.btnWrong"));
        EXPECT_FALSE(visible("g13.scaler"));
        EXPECT_EQ(word(), "");
        untilPlay();
        EXPECT_NE(word(), "");
    }
    // Far levels keep the rule.
    root->level = 9;
    game->nextLevel();
    EXPECT_EQ(root->level, 10);
    EXPECT_EQ(root->limit, 12);
    EXPECT_EQ(text("g13.tf_limit"), "12");
}

TEST_F(Game13Judging, ScoreHeartsAndTargetTable) {
    struct Row {
        double start;
        const char* answers;
        double score;
        double lives;
        double limit;
        const char* tick;
    };
    const Row rows[] = {
        {0, "R", 50, 5, 2, "right"},
        {0, "W", 0, 4, 3, "wrong"},
        {10, "W", 0, 4, 3, "wrong"},  // never below 0
        {100, "W", 85, 4, 3, "wrong"},
        {0, "RWR", 85, 4, 1, "right"},
        {0, "WWWR", 50, 2, 2, "right"},
    };
    bootToMenu();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("answers ") + row.answers + " from " + rt::numberToString(row.start));
        replay();
        root->score = row.start;
        judgeAll(row.answers);
        EXPECT_EQ(root->score, row.score);
        EXPECT_EQ(text("g13.tf_score"), rt::numberToString(row.score));
        EXPECT_EQ(game->lives, row.lives);
        EXPECT_EQ(root->limit, row.limit);
        EXPECT_EQ(text("g13.tf_limit"), rt::numberToString(row.limit));
        EXPECT_EQ(player.read("g13.mcTick.currentLabel").toString(), row.tick);
        // Lost hearts slide off to the right in 0.2 s and are hidden; the first mistake takes l4.
        player.wait(250);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(heartShown(k), k < row.lives) << "heart l" << k;
    }
}

TEST_F(Game13Judging, FifthMistakeEndsTheGameAtOnceWithoutBonus) {
    enterAndPlay();
    judgeAll("RRWWWW");
    EXPECT_EQ(root->score, 40);
    player.wait(250);
    EXPECT_TRUE(heartShown(0));
    EXPECT_EQ(heartsShown(), 1);
    judge(false);
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 25);
    EXPECT_EQ(stored("g13"), rt::Value(25));
    player.wait(3000);
    EXPECT_EQ(root->score, 25);
}

TEST_F(Game13Judging, RelaxModePlaysTheSameAndBooksNothing) {
    enterAndPlay(true);
    EXPECT_EQ(root->limit, 3);
    judgeAll("WR");
    EXPECT_EQ(game->lives, 4);
    EXPECT_EQ(root->score, 50);
    player.wait(10000);
    EXPECT_NEAR(bar()->scaleX(), 0.5, 0.01);
    player.press("g13.btnExit");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_TRUE(stored("g13").isUndefined() || stored("g13") == rt::Value(0));
}

// The bar bonus adds `pIncrease` = ceil(10 x the bar's scale) at each update of a one-second tween, one
// update a frame: 40 of them. Every heart left then adds 100. Scales are picked away from whole tenths.
TEST_F(Game13Bonus, BarAndHeartBonusTable) {
    struct Row {
        int mistakes;
        double scale;
        double pIncrease;
    };
    const Row rows[] = {{0, 0.95, 10}, {2, 0.25, 3}, {4, 0.01, 1}, {1, 0.55, 6}};
    bootToMenu();
    for (const Row& row : rows) {
        SCOPED_TRACE("scale " + rt::numberToString(row.scale));
        replay();
        for (int i = 0; i < row.mistakes; ++i) judge(false);
        judgeAll("RR");
        captureTrace();
        bar()->setScaleX(row.scale);
        judge(true);

        // The level is complete at once: play stops, the word goes, the bar changes its look.
        EXPECT_EQ(game->pIncrease, row.pIncrease);
        EXPECT_NE(std::find(traced.begin(), traced.end(), rt::numberToString(row.pIncrease)), traced.end());
        EXPECT_EQ(root->score, 100 + 50);
        EXPECT_EQ(word(), "");
        EXPECT_FALSE(visible("g13.btnCorrect"));
        EXPECT_FALSE(visible("g13.btnWrong"));
        EXPECT_EQ(panel()->currentLabel(), "complete");
        EXPECT_EQ(bar()->currentFrame(), SpellingChallengeGame::kBarBonus);
        EXPECT_EQ(frameOf("g13.mcTick"), SpellingChallengeGame::kRestFrame);
        EXPECT_EQ(frameOf("bc"), SpellingChallengeGame::kRestFrame);
        // A heart lost just before is gone, even though its slide was cut short.
        EXPECT_EQ(heartsShown(), 5 - row.mistakes);
        for (const char* name : {"btnNext", "btnMore", "scaler"})
            EXPECT_FALSE(visible(std::string("g13.mcInfo.") + name)) << name;

        // Frame by frame: the bar pays pIncrease per update until it is empty, then the hearts fly in.
        int barUpdates = 0;
        double before = root->score;
        for (int f = 0; f < 60 && bar()->scaleX() > 0; ++f) {
            player.frames(1);
            if (root->score != before) ++barUpdates;
            EXPECT_EQ(root->score - before, barUpdates * row.pIncrease);
        }
        EXPECT_EQ(barUpdates, kFrameRate);
        EXPECT_EQ(bar()->scaleX(), 0);
        double afterBar = 150 + kFrameRate * row.pIncrease;
        EXPECT_EQ(root->score, afterBar);

        int hearts = 5 - row.mistakes;
        // The panel's way on stays hidden while the hearts are counted, and takes no release.
        player.press("g13.mcInfo.btnNext");
        EXPECT_EQ(root->level, 1);
        untilNextOffered();
        EXPECT_EQ(root->score, afterBar + 100 * hearts);
        EXPECT_EQ(text("g13.tf_score"), rt::numberToString(afterBar + 100 * hearts));
        EXPECT_EQ(game->lives, -1);
        EXPECT_EQ(heartsShown(), 0);
        EXPECT_TRUE(visible("g13.mcInfo.btnMore"));
        EXPECT_TRUE(visible("g13.mcInfo.scaler"));
        // Nothing runs while the panel waits.
        player.wait(2000);
        EXPECT_EQ(root->score, afterBar + 100 * hearts);
        EXPECT_EQ(root->currentLabel(), "g13");
    }
}

TEST_F(Game13Bonus, HeartsFlyToTheScoreOneAfterAnother) {
    enterAndPlay();
    judgeAll("WWRR");
    bar()->setScaleX(0.45);
    judge(true);
    player.wait(1000 + kFrameMs);
    // Three hearts left: l2 flies first, to (196, 113), and is hidden on arrival.
    auto l2 = game->getChildByName("l2");
    auto l1 = game->getChildByName("l1");
    double rowY = l1->y();
    player.wait(100);
    EXPECT_LT(l2->y(), rowY);
    EXPECT_GT(l2->y(), 113);
    EXPECT_TRUE(l2->visible());
    EXPECT_EQ(l1->y(), rowY);
    player.wait(125);
    EXPECT_FALSE(l2->visible());
    EXPECT_EQ(l2->x(), 196);
    EXPECT_EQ(l2->y(), 113);
    EXPECT_TRUE(l1->visible());
    EXPECT_LT(l1->y(), rowY);
}

TEST_F(Game13Bar, EmptiesInTwentySecondsWhateverTheAnswers) {
    enterAndPlay();
    EXPECT_EQ(bar()->scaleX(), 1);
    player.wait(5000);
    judgeAll("RW");
    player.wait(5000);
    // Answers neither stop nor restart the bar.
    EXPECT_NEAR(bar()->scaleX(), 0.5, 2.0 / (20 * kFrameRate));
    player.wait(9900);
    EXPECT_EQ(root->currentLabel(), "g13");
    player.wait(150);
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 35);
    EXPECT_EQ(stored("g13"), rt::Value(35));
}

// Each word is the entry the reorder put in front: its correct spelling when `correct` is 1, else its
// misspelling (one of two, with equal chance, for an entry that has two).
TEST_F(Game13Words, EachWordComesFromTheEntryInFront) {
    enterAndPlay();
    const int draws = 600;
    int shownRight = 0, second = 0, third = 0;
    for (int i = 0; i < draws; ++i) {
        game->setWord();
        rt::Value entry = game->a[0];
        std::string w = word();
        ASSERT_TRUE(game->correct == 0 || game->correct == 1);
        EXPECT_EQ(text("g13.answer"), rt::numberToString(game->correct));
        auto up = [&](int k) { return rt::str::toUpperCase(entry[k].toString()); };
        if (game->correct == 1) {
            ++shownRight;
            EXPECT_EQ(w, up(0));
        } else if (entry.get("length").toNumber() == 3) {
            ASSERT_TRUE(w == up(1) || w == up(2)) << w;
            (w == up(1) ? second : third) += 1;
        } else {
            EXPECT_EQ(w, up(1));
        }
    }
    EXPECT_GT(shownRight, draws * 0.4);
    EXPECT_LT(shownRight, draws * 0.6);
    EXPECT_GT(second, 10);
    EXPECT_GT(third, 10);

    // The reorders went through the tolerant sort: the list is still the same 970 entries.
    auto key = [](const rt::Value& e) { return e.asArray()->join("|"); };
    std::multiset<std::string> now, fresh;
    for (const auto& e : game->a.asArray()->items()) now.insert(key(e));
    rt::ArrayPtr copy = MisspellingList::copyFor(13);
    for (const auto& e : copy->items()) fresh.insert(key(e));
    EXPECT_EQ(now.size(), 970u);
    EXPECT_EQ(now, fresh);
}

// Every set-up builds the game's own copy of the list afresh, in its order, before the first reorder.
TEST_F(Game13Words, EveryLevelStartsFromAFreshCopyOfTheList) {
    enter();
    auto json = [](const rt::Value& v) { return v.asArray() ? v.asArray()->join("|") : std::string("?"); };
    auto first = game->a.asArray();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->length(), 970u);
    EXPECT_EQ(json(first->at(0)), "absence|apsence|absense");
    EXPECT_EQ(json(first->at(616)), "night|nite");
    untilPlay();
    judgeAll("RRR");
    untilNextOffered();
    player.press("g13.mcInfo.btnNext");
    auto second = game->a.asArray();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(json(second->at(0)), "absence|apsence|absense");
    EXPECT_EQ(json(second->at(616)), "night|nite");
}

// The judgement of the word on screen is kept in `answer` for the code; nothing on screen may give it away.
TEST_F(Game13Words, TheAnswerNeverShows) {
    enterAndPlay();
    auto answer = game->child<rt::TextField>("answer");
    ASSERT_NE(answer, nullptr);
    for (int i = 0; i < 2; ++i) {
        judge(true);
        EXPECT_FALSE(answer->visible());
    }
    std::string a = (dir / "a.png").string(), b = (dir / "b.png").string();
    answer->setText("0");
    player.screenshot(a);
    answer->setText("1");
    player.screenshot(b);
    auto bytes = [](const std::string& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_FALSE(bytes(a).empty());
    EXPECT_TRUE(bytes(a) == bytes(b)) << "the screen changes with the hidden answer";
}

}  // namespace
}  // namespace lark::test
