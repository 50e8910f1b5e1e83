// Game 1's colour chains: what they score, what they reveal and crush, how the columns close up and refill,
// and the chain bar whose bonus counts the chain as it was at the last move.
#include "tests/games/tile_path/WordCrushFixture.h"

namespace lark::test {
namespace {

using WordCrushChains = WordCrushFixture;

TEST_F(WordCrushChains, ChainsRevealAndScoreWithTheBarBonusOnceFull) {
    enter();
    untilStarted();
    paintQuiet();
    struct Case {
        int col, length;
        bool extraMove;
        double gain;
        const char* popupWord;
    };
    double total = 0;
    for (Case c : {Case{0, 3, false, 45, ""}, Case{1, 7, false, 245, ""}, Case{2, 8, true, 520, "BONUS"},
                   Case{3, 8, false, 320, ""}}) {
        SCOPED_TRACE(c.length);
        auto cells = column(c.col, 0, c.length - 1);
        paint(cells, 4);
        settle(45);  // the previous popup has floated away and cleared its word
        std::vector<TilePathTilePtr> before;
        for (auto [col, row] : cells) before.push_back(game->at(col, row));
        path(*game, cells, c.extraMove);
        total += c.gain;
        EXPECT_EQ(game->score->value(), total);
        EXPECT_EQ(shownScore(), total);
        EXPECT_EQ(popup("tf_score"), rt::numberToString(c.gain));
        EXPECT_EQ(popup("tf_word"), c.popupWord);
        EXPECT_EQ(host->scaler()->scaleX(), 0);
        // Coloured tiles alone are revealed, not removed: nothing falls and nothing new drops in.
        for (std::size_t k = 0; k < cells.size(); ++k) {
            auto rec = game->at(cells[k].first, cells[k].second);
            EXPECT_EQ(rec, before[k]);
            EXPECT_TRUE(WordCrushGame::isRevealed(*rec->tile));
            EXPECT_FALSE(crush(cells[k].first, cells[k].second)->bc()->visible());
            EXPECT_TRUE(rec->taken);  // kept until a short release clears the marks
        }
    }
}

TEST_F(WordCrushChains, ShortReleasesScoreNothingAndClearEveryMark) {
    enter();
    untilStarted();
    paintQuiet();
    paint(column(0, 0, 2), 4);
    path(*game, column(0, 0, 2));
    ASSERT_EQ(game->score->value(), 45);
    paint({{1, 0}, {1, 1}}, 4);
    // Revealed tiles keep their marks: they cannot join a chain yet.
    paint({{1, 2}}, 4);
    path(*game, {{1, 2}, {0, 2}, {0, 1}});
    EXPECT_EQ(game->score->value(), 45);

    for (auto cells : {std::vector<std::pair<int, int>>{{1, 0}}, std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}}) {
        SCOPED_TRACE(cells.size());
        path(*game, cells);
        EXPECT_EQ(game->score->value(), 45);
        for (auto& col : game->tileVector)
            for (auto& rec : col) {
                EXPECT_FALSE(rec->taken);
                EXPECT_EQ(rec->path, nullptr);
            }
    }
    EXPECT_FALSE(WordCrushGame::isRevealed(*game->at(1, 0)->tile));
}

TEST_F(WordCrushChains, AChainThroughRevealedTilesCrushesThemAndTheColumnRefills) {
    enter();
    untilStarted();
    paintQuiet();
    paint(column(0, 6, 8), 4);
    path(*game, column(0, 6, 8));
    tap(*game, 3, 3);  // a short release: the revealed tiles may join again
    auto top = game->at(0, 0);
    auto keep = game->at(0, 5);
    std::vector<TilePathTilePtr> crushed{game->at(0, 6), game->at(0, 7), game->at(0, 8)};
    paint({{1, 8}}, 4);
    const auto lettersBefore = game->used_letters.size();

    path(*game, {{1, 8}, {0, 8}, {0, 7}, {0, 6}});
    EXPECT_EQ(game->score->value(), 45 + 80);
    EXPECT_TRUE(WordCrushGame::isRevealed(*game->at(1, 8)->tile));
    for (auto& rec : crushed) { EXPECT_EQ(rec->tile->parent(), nullptr); }
    EXPECT_EQ(game->at(0, 8), keep);  // row 5 fell three rows
    EXPECT_EQ(game->at(0, 3), top);
    EXPECT_EQ(game->used_letters.size(), lettersBefore + 3);  // three new tiles, drawn like the first ones
    for (int row = 0; row < 3; ++row) {
        auto rec = game->at(0, row);
        EXPECT_EQ(rec->tile->y(), row * 60 - 3 * 60);  // three rows above, the lowest new row + 1
        EXPECT_TRUE(rec->tile->visible());
        EXPECT_FALSE(WordCrushGame::isRevealed(*rec->tile));
    }
    settle(40);
    for (int row = 0; row < 9; ++row) { EXPECT_EQ(game->at(0, row)->tile->y(), row * 61) << row; }
}

TEST_F(WordCrushChains, MovesFarFromACentreOrBackwardsChangeThePathAsTheEngineSays) {
    enter();
    untilStarted();
    paintQuiet();
    paint(column(4, 0, 3), 4);
    downOnCell(*game, 4, 0);
    moveToCell(*game, 4, 1, 21, 21);  // squared distance 882: too far from the centre
    EXPECT_EQ(game->visitedVector.size(), 1u);
    moveToCell(*game, 4, 1, 19, 19);  // 722
    EXPECT_EQ(game->visitedVector.size(), 2u);
    moveToCell(*game, 4, 2);
    moveToCell(*game, 4, 1);  // back onto the second-last step
    EXPECT_EQ(game->visitedVector.size(), 2u);
    EXPECT_FALSE(game->at(4, 2)->taken);
    EXPECT_EQ(text("game.game.tf_current"), "+45");  // the preview counted three steps before the step back
    upHere();
    EXPECT_EQ(game->score->value(), 0);
    EXPECT_EQ(text("game.game.tf_current"), "");
}

}  // namespace
}  // namespace lark::test
