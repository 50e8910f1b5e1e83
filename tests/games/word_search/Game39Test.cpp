// Game 39, one by one, on the real document: the asked words found in turn to the result screen (the best a
// running total, the success sound asked for), the clock running out at 0, a language without words, the
// exit, and the background button.
#include "games/word_search/OneByOneGame.h"
#include "runtime/value/Array.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/word_search/WordSearchFixture.h"

namespace lark::test {
namespace {

class Game39 : public WordSearchFixture {
protected:
    void enter(double lang = 1, bool relaxed = false) {
        bootToMenu();
        if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
        if (root->myLang) root->myLang->data()->set("currentLang", rt::Value(lang));
        if (relaxed) root->relax = 1;
        root->playFromSaved(rt::Value(39));
        player.frames(1);
        game = root->child<OneByOneGame>("game");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->currentFrame(), OneByOneGame::kPlay);
    }
    std::string asked() { return text("game.mcWord.tf_word"); }
    void findAsked() {
        ASSERT_TRUE(dragWord("game", game->grid(), asked())) << asked();
        player.frames(12);
    }
    std::shared_ptr<OneByOneGame> game;
};

TEST_F(Game39, TheAskedWordsInTurnEndOnTheResultScreen) {
    enter();
    // Up to twelve words, as many as 1000 tries place.
    const std::size_t placed = game->poradi.size();
    ASSERT_GE(placed, 9u);
    ASSERT_LE(placed, 12u);
    const std::string of = "/" + std::to_string(placed);
    EXPECT_EQ(text("game.tf_count"), "1" + of);
    // Words of 3 to 8 letters: an 8-letter word only fits upright.
    for (const auto& field : game->poradi) {
        const std::string w = field->text();
        EXPECT_GE(w.size(), 3u);
        EXPECT_LE(w.size(), 8u);
        if (w.size() == 8) {
            auto span = findInGrid(game->grid(), w);
            ASSERT_TRUE(span);
            EXPECT_EQ(span->x0, span->x1) << w;
        }
    }
    // The second word first does nothing; the asked word backwards does nothing.
    ASSERT_TRUE(dragWord("game", game->grid(), game->poradi[1]->text()));
    auto span = findInGrid(game->grid(), asked());
    ASSERT_TRUE(span);
    dragCells("game", span->x1, span->y1, span->x0, span->y0);
    EXPECT_EQ(game->current, 0);
    EXPECT_EQ(text("game.tf_res"), "");

    player.wait(2000);
    EXPECT_EQ(text("game.tf_score"), "990");
    for (std::size_t k = 0; k < placed; ++k) {
        SCOPED_TRACE(asked());
        findAsked();
        if (k + 1 < placed) {
            EXPECT_EQ(text("game.tf_count"), std::to_string(k + 2) + of);
        }
    }
    ASSERT_EQ(root->currentLabel(), "over");
    // 5 points less for every second the finds took.
    const double booked = root->score;
    EXPECT_EQ(booked, game->score);
    EXPECT_GE(booked, 950);
    EXPECT_LE(booked, 990);
    EXPECT_EQ(stored("g39").toNumber(), booked);
    EXPECT_FALSE(game->tm->running());
    EXPECT_EQ(game->grid().gameSprite, nullptr);

    // Again: the result adds the stored best, so the best is a running total.
    const double total = root->storedNumber("total");
    player.press("btnAgain");
    player.frames(1);
    game = root->child<OneByOneGame>("game");
    ASSERT_NE(game, nullptr);
    for (std::size_t k = 0; k < game->poradi.size(); ++k) findAsked();
    ASSERT_EQ(root->currentLabel(), "over");
    const double second = game->score;
    EXPECT_EQ(root->score, booked + second);
    EXPECT_EQ(stored("g39").toNumber(), booked + second);
    EXPECT_EQ(root->storedNumber("total"), total + booked + second);
    auto history = stored("progress39").asArray();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->at(history->length() - 1).toNumber(), booked + second);
}

TEST_F(Game39, TheClockRunsDownToZeroAlsoInRelaxMode) {
    enter(1, true);
    player.wait(3000);
    EXPECT_EQ(game->score, 985);
    player.wait(200000);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(text("game.tf_score"), "0");
    for (std::size_t k = 0; k < game->poradi.size(); ++k) findAsked();
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(root->score, 0);
    EXPECT_EQ(stored("g39").toNumber(), 0);  // relax mode books nothing
}

TEST_F(Game39, WithoutWordsTheBannerIsEmptyAndOnlyTheExitEnds) {
    EXPECT_EQ(OneByOneGame::countText(0, 0), "0/0");
    EXPECT_EQ(OneByOneGame::countText(2, 12), "3/12");
    // No list has this number: the one empty candidate counts as laid and is asked, and cannot be found.
    enter(99);
    ASSERT_EQ(game->poradi.size(), 1u);
    EXPECT_EQ(asked(), "");
    EXPECT_EQ(text("game.tf_count"), "1/1");
    player.wait(2000);
    EXPECT_EQ(root->currentLabel(), "g39");
    player.press("game.btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
}

TEST_F(Game39, TheExitBooksNothingAndTheBackgroundIsStored) {
    enter();
    EXPECT_EQ(store("worsearch2015").get("bc").toNumber(), 1);
    EXPECT_EQ(frameOf("game.c1"), 1);
    for (int k = 2; k <= 5; ++k) player.press("game.c1");
    EXPECT_EQ(frameOf("game.c1"), 5);
    EXPECT_EQ(frameOf("game.bc.bc"), 5);
    player.press("game.c1");
    EXPECT_EQ(frameOf("game.c1"), 1);
    EXPECT_EQ(frameOf("game.bc.bc"), 1);
    EXPECT_EQ(onDisk("worsearch2015").get("bc").toNumber(), 1);

    const double total = root->storedNumber("total");
    findAsked();
    player.press("game.btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(root->storedNumber("total"), total);
    EXPECT_EQ(root->score, 0);
    EXPECT_FALSE(game->tm->running());
    EXPECT_EQ(TweenEngine::getTweenCount(rt::Value(game->mcWord())), 0);
}

}  // namespace
}  // namespace lark::test
