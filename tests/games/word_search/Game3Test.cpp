// Game 3, WS unlimited, on the real document: any dictionary word of the grid scores its letters' points
// plus the square of its length, once per first and last cell; the submit button books the score; a
// challenge is met by the score field; the rules of points, keys and the dictionary as tables.
#include "games/word_search/UnlimitedWordSearchGame.h"
#include "runtime/clock/Timer.h"
#include "runtime/value/Array.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/word_search/WordSearchFixture.h"

namespace lark::test {
namespace {

TEST(Game3Rules, PointsKeysAndTheDictionaryRule) {
    struct Points {
        const char* word;
        double points;
    };
    // C 8 + A 2 + T 2 + 3 x 3; Q and Z 10 each; an unlisted letter 8.
    for (Points p : {Points{"CAT", 21}, {"EAT", 14}, {"QUIZ", 10 + 8 + 4 + 10 + 16}, {"AB", 2 + 9 + 4},
                     {"É", 8 + 1}}) {
        EXPECT_EQ(UnlimitedWordSearchGame::selectionPoints(p.word), p.points) << p.word;
    }
    EXPECT_EQ(UnlimitedWordSearchGame::jointKey(3, 0, 5, 2), "s3s0e5e2");
    EXPECT_NE(UnlimitedWordSearchGame::jointKey(3, 0, 5, 2), UnlimitedWordSearchGame::jointKey(5, 2, 3, 0));
    struct Rule {
        const char* word;
        bool ok;
    };
    // Three letters from the first list only; four or more from the larger list too.
    for (Rule r : {Rule{"CAT", true}, {"cat", true}, {"CA", false}, {"EDO", false}, {"BARCO", true}, {"ZQZQ", false},
                   {"", false}}) {
        EXPECT_EQ(UnlimitedWordSearchGame::checkFoundWord(r.word), r.ok) << r.word;
    }
}

class Game3 : public WordSearchFixture {
protected:
    void enter() {
        enterGame(3);
        game = root->child<UnlimitedWordSearchGame>("game3");
        ASSERT_NE(game, nullptr);
    }
    // A laid word of three letters or more that the dictionary rule takes, and where it lies.
    std::pair<std::string, GridSpan> scoringWord() {
        for (const auto& w : game->grid().usedWords) {
            if (w.size() < 3 || !UnlimitedWordSearchGame::checkFoundWord(w)) continue;
            if (auto span = findInGrid(game->grid(), w)) return {w, *span};
        }
        ADD_FAILURE() << "no scoring word";
        return {};
    }
    std::shared_ptr<UnlimitedWordSearchGame> game;
};

TEST_F(Game3, AWordScoresOnceFromItsEndsAndTheSubmitButtonBooksTheScore) {
    enter();
    auto& g = game->grid();
    // The basic English list seeds the grid: hundreds of words, no list shown.
    EXPECT_GT(g.usedWords.size(), 20u);
    EXPECT_TRUE(g.labels.empty());
    auto [word, span] = scoringWord();
    const double points = UnlimitedWordSearchGame::selectionPoints(word);

    player.drag({cellPath("game3", span.x0, span.y0), cellPath("game3", span.x1, span.y1)});
    EXPECT_EQ(text("game3.tf_res"), word);
    EXPECT_EQ(text("game3.tf_c"), "+" + rt::numberToString(points));
    EXPECT_EQ(frameOf("game3.mcFound"), UnlimitedWordSearchGame::kWord);
    player.release(cellPath("game3", span.x1, span.y1));
    EXPECT_EQ(game->score, points);
    EXPECT_EQ(text("game3.tf_score"), rt::numberToString(points));
    EXPECT_EQ(text("game3.tf_c"), "");
    EXPECT_EQ(frameOf("game3.mcFound"), UnlimitedWordSearchGame::kNoWord);
    EXPECT_EQ(game->joints.size(), 1u);
    // The points fly to the score and park.
    EXPECT_EQ(text("game3.tf_current"), "+" + rt::numberToString(points));
    player.wait(300);
    EXPECT_EQ(player.read("game3.tf_current.x").toNumber(), UnlimitedWordSearchGame::kParked);

    // The same ends again: the notice plays and nothing is added.
    dragCells("game3", span.x0, span.y0, span.x1, span.y1);
    EXPECT_GE(frameOf("game3.mcSelected"), UnlimitedWordSearchGame::kSelectedNotice);
    EXPECT_EQ(game->score, points);
    EXPECT_EQ(game->joints.size(), 1u);

    // Two letters show their points and never score; a bent line scores nothing.
    const int dx = (span.x1 > span.x0) - (span.x1 < span.x0), dy = (span.y1 > span.y0) - (span.y1 < span.y0);
    player.drag({cellPath("game3", span.x0, span.y0), cellPath("game3", span.x0 + dx, span.y0 + dy)});
    EXPECT_FALSE(text("game3.tf_c").empty());
    player.release(cellPath("game3", span.x0 + dx, span.y0 + dy));
    EXPECT_EQ(game->score, points);

    // Submitting books the score: best, history and the overall total.
    const double total = root->storedNumber("total");
    player.press("game3.btnSubmit");
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, points);
    EXPECT_EQ(stored("g3").toNumber(), points);
    EXPECT_EQ(root->storedNumber("total"), total + points);
    auto history = stored("progress3").asArray();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->at(history->length() - 1).toNumber(), points);
    EXPECT_EQ(game->grid().dragMode, "none");
}

TEST_F(Game3, ATapJudgesItsOwnCellAndTheBackgroundIsRemembered) {
    enter();
    // A tap after a drag judges the tapped cell alone, never the segment to where the drag ended.
    auto [word, span] = scoringWord();
    player.drag({cellPath("game3", span.x0, span.y0), cellPath("game3", span.x1, span.y1)});
    player.release(cellPath("game3", span.x1, span.y1));
    const double score = game->score;
    player.press(cellPath("game3", span.x0, span.y0));
    EXPECT_EQ(game->score, score);
    EXPECT_EQ(game->joints.size(), 1u);

    EXPECT_EQ(frameOf("game3.bc"), 1);
    player.press("game3.btnBc");
    EXPECT_EQ(frameOf("game3.bc"), 2);
    EXPECT_EQ(onDisk("WSG2").get("chosenBc").toNumber(), 2);
}

TEST_F(Game3, AChallengeIsMetByTheScoreFieldAndTheFrameLeavesTheGameStill) {
    bootToMenu();
    if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
    root->startChallenge(rt::Value(3), rt::Value(100), rt::Value(903), rt::Value(10));
    ASSERT_EQ(root->currentLabel(), "g3");
    player.frames(1);
    game = root->child<UnlimitedWordSearchGame>("game3");
    ASSERT_NE(game, nullptr);
    // The score field alone decides: 100 shown meets the target.
    game->tf_score()->setText("100");
    player.wait(300);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(game->parent(), nullptr);
    EXPECT_EQ(TweenEngine::getTweenCount(rt::Value(game->tf_current())), 0);
}

}  // namespace
}  // namespace lark::test
