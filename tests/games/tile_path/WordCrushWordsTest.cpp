// Game 1's words: tapping revealed letters, the word check, submitting with letter points and multipliers,
// cashing number tiles, the not-a-word notice, and a selection that follows its tiles.
#include "tests/games/tile_path/WordCrushFixture.h"

namespace lark::test {
namespace {

using WordCrushWords = WordCrushFixture;

// Each case starts a fresh game, so `gain` is the whole score. A plain CAT scores 60, each 2x in
// the selection doubles it (120, then 240), and a number tile is cashed on its tap with no submit:
// 100 after one 2x gives 200.
TEST_F(WordCrushWords, SubmittedWordsAndCashedTilesScoreTheirPointsTimesTheMultiplier) {
    struct Tile {
        int col, row;
        const char* letter;
        const char* bonus;
    };
    struct Case {
        const char* what;
        std::vector<Tile> taps;
        bool submit;
        double gain;
        const char* popupWord;
    };
    const std::vector<Case> cases{
        {"CAT", {{0, 8, "C", ""}, {1, 8, "A", ""}, {2, 8, "T", ""}}, true, 60, "CAT"},
        {"CAT with one 2x", {{0, 8, "C", ""}, {3, 8, "", "2x"}, {1, 8, "A", ""}, {2, 8, "T", ""}}, true, 120, "CAT"},
        {"CAT with two 2x", {{3, 8, "", "2x"}, {0, 8, "C", ""}, {4, 8, "", "2x"}, {1, 8, "A", ""}, {2, 8, "T", ""}},
         true, 240, "CAT"},
        {"100 after a 2x", {{3, 8, "", "2x"}, {5, 8, "", "100"}}, false, 200, "BONUS"},
        {"50 alone", {{5, 8, "", "50"}}, false, 50, "BONUS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter();
        untilStarted();
        paintQuiet();
        game->bonuses_2 = 2;
        drawFrom(*game, {}, 0.01);  // the new tiles are letters: no multiplier is issued meanwhile
        // Tiles are revealed by hand only after the game has started and the quiet board is
        // painted, so the test sets every letter and bonus itself.
        for (const Tile& t : c.taps) reveal(t.col, t.row, t.letter, t.bonus);
        std::vector<TilePathTilePtr> tapped;
        for (const Tile& t : c.taps) {
            // The records are kept before tapping because the tiles they hold may leave the board,
            // and `game->at` would then show whatever took their cell.
            tapped.push_back(game->at(t.col, t.row));
            tap(*game, t.col, t.row);
        }
        if (c.submit) {
            EXPECT_EQ(game->btnSub()->alpha(), 1);
            EXPECT_EQ(text("game.game.tf_word"), "CAT");
            submit();
        }
        EXPECT_EQ(game->score->value(), c.gain);
        EXPECT_EQ(shownScore(), c.gain);
        EXPECT_EQ(popup("tf_score"), rt::numberToString(c.gain));
        EXPECT_EQ(popup("tf_word"), c.popupWord);
        // The used tiles left the board; the selection and the multiplier are cleared.
        for (std::size_t k = 0; k < tapped.size(); ++k)
            EXPECT_EQ(tapped[k]->tile->parent() == nullptr, c.submit || std::string(c.taps[k].letter).empty());
        EXPECT_TRUE(game->visitedLetters.empty());
        EXPECT_EQ(game->multiplier, 1);
        EXPECT_EQ(game->word, "");
        EXPECT_EQ(text("game.game.tf_bonus"), "");
        EXPECT_EQ(game->btnSub()->alpha(), 0.2);
        // A word that used multipliers lowers the count of issued ones; a cashed tile does not.
        std::size_t used = 0;
        for (const Tile& t : c.taps) used += std::string(t.bonus) == "2x";
        EXPECT_EQ(game->bonuses_2, c.submit ? 2.0 - used : 2.0);
        // TearDown and SetUp give the next case a new root and game, so scores and multiplier
        // counts never carry over between cases.
        TearDown();
        SetUp();
    }
}

TEST_F(WordCrushWords, OnlyDictionaryWordsCanBeSubmitted) {
    enter();
    untilStarted();
    paintQuiet();
    struct Case {
        const char* letters;
        bool valid;
    };
    // CAT and ABBE pass the check while CA, TAE and QXZ do not, and the submit button's alpha
    // shows which is which before anything is pressed.
    for (Case c : {Case{"CA", false}, Case{"CAT", true}, Case{"TAE", false}, Case{"ABBE", true}, Case{"QXZ", false}}) {
        SCOPED_TRACE(c.letters);
        const std::string letters = c.letters;
        // Letters are laid out left to right on row 0, one column each, so the longest word (four
        // letters) stays inside the six columns.
        for (std::size_t k = 0; k < letters.size(); ++k) reveal(static_cast<int>(k), 0, letters.substr(k, 1));
        for (std::size_t k = 0; k < letters.size(); ++k) tap(*game, static_cast<int>(k), 0);
        EXPECT_EQ(game->word, letters);
        EXPECT_EQ(game->checkWord(), c.valid);
        EXPECT_EQ(game->btnSub()->alpha(), c.valid ? 1 : 0.2);
        EXPECT_EQ(game->btnErase()->alpha(), 1);
        if (!c.valid) {
            auto first = game->at(0, 0);
            submit();
            EXPECT_EQ(host->exist()->currentFrame(), 2);  // the not-a-word notice plays
            EXPECT_TRUE(host->exist()->isPlaying());
            // The same record in the corner cell shows that a rejected word removes nothing and
            // nothing drops in.
            EXPECT_EQ(game->at(0, 0), first);  // nothing removed
            EXPECT_EQ(game->score->value(), 0);
        }
        player.press("game.game.btnErase");
        EXPECT_TRUE(game->visitedLetters.empty());
        for (std::size_t k = 0; k < letters.size(); ++k)
            EXPECT_FALSE(WordCrushGame::isSelected(*game->at(static_cast<int>(k), 0)->tile));
        // The frames are run on before the next case reveals and taps the same row again.
        settle(60);
    }
}

TEST_F(WordCrushWords, TappingASelectedTileAgainClearsTheWholeSelection) {
    enter();
    untilStarted();
    paintQuiet();
    reveal(0, 8, "C");
    reveal(1, 8, "", "2x");
    reveal(2, 8, "A");
    for (int col : {0, 1, 2}) tap(*game, col, 8);
    EXPECT_EQ(game->multiplier, 2);
    EXPECT_EQ(text("game.game.tf_bonus"), "2x");
    // Tapping the first tile again clears the whole selection, not just that tile, and the 2x
    // tile's multiplier goes with it.
    tap(*game, 0, 8);
    EXPECT_EQ(game->multiplier, 1);
    EXPECT_EQ(game->word, "");
    for (int col : {0, 1, 2}) {
        EXPECT_FALSE(WordCrushGame::isSelected(*game->at(col, 8)->tile));
        EXPECT_FALSE(crush(col, 8)->tick()->visible());
    }
}

TEST_F(WordCrushWords, TenLettersBlockEveryPressUntilEraseOrSubmit) {
    enter();
    untilStarted();
    paintQuiet();
    // Ten tiles fill all of row 0 and columns 0 to 3 of row 1, so cell (5,5) is free for the
    // eleventh letter.
    for (int k = 0; k < 10; ++k) reveal(k % 6, k / 6, "E");
    for (int k = 0; k < 10; ++k) tap(*game, k % 6, k / 6);
    ASSERT_EQ(game->word, "EEEEEEEEEE");
    reveal(5, 5, "S");
    tap(*game, 5, 5);
    paint(column(5, 6, 8), 4);
    // With the word full, this three-tile chain is refused as well: no points, and its bottom tile
    // stays hidden.
    path(*game, column(5, 6, 8));
    EXPECT_EQ(game->word, "EEEEEEEEEE");
    EXPECT_EQ(game->score->value(), 0);
    EXPECT_FALSE(WordCrushGame::isRevealed(*game->at(5, 6)->tile));
}

// The selection holds its tiles, wherever the board moves them.
TEST_F(WordCrushWords, ASelectedTileThatFellIsScoredWhereItStands) {
    enter();
    untilStarted();
    paintQuiet();
    reveal(2, 5, "C");
    reveal(2, 6, "A");
    reveal(2, 7, "T");
    std::vector<TilePathTilePtr> word{game->at(2, 5), game->at(2, 6), game->at(2, 7)};
    for (int row : {5, 6, 7}) tap(*game, 2, row);
    // A chain crushes the revealed tile below the word: the word's tiles fall one row.
    reveal(2, 8, "X");
    // Giving the revealed X colour 4, in its value and its frame, lets it join the chain, so the
    // chain crushes it rather than revealing it.
    game->at(2, 8)->val = 4;
    game->at(2, 8)->tile->gotoAndStop(rt::Value(4));
    paint({{1, 8}, {3, 8}}, 4);
    path(*game, {{1, 8}, {2, 8}, {3, 8}});
    ASSERT_EQ(game->score->value(), 45);
    // After X is crushed, column 2 closes up one row, so the T that stood at row 7 now stands at
    // row 8.
    EXPECT_EQ(game->at(2, 8), word[2]);
    EXPECT_EQ(game->word, "CAT");
    for (auto& rec : word) { EXPECT_TRUE(WordCrushGame::isSelected(*rec->tile)); }

    // The tile that dropped into row 0 is kept to show that the submit takes the selected tiles
    // themselves, not whatever stands in their old cells.
    auto newcomer = game->at(2, 0);
    submit();
    EXPECT_EQ(game->score->value(), 45 + 60);
    for (auto& rec : word) { EXPECT_EQ(rec->tile->parent(), nullptr); }
    EXPECT_NE(newcomer->tile->parent(), nullptr);  // the tile that dropped in above is not taken instead
}

TEST_F(WordCrushWords, AChainThatCrushesASelectedTileClearsTheSelection) {
    enter();
    untilStarted();
    paintQuiet();
    reveal(0, 2, "C");
    reveal(1, 2, "A");
    reveal(2, 2, "T");
    auto c = game->at(0, 2), a = game->at(1, 2);
    for (int col : {0, 1, 2}) tap(*game, col, 2);
    ASSERT_EQ(game->btnSub()->alpha(), 1);
    // The selected T is recoloured to join the chain, so the chain crushes a tile that belongs to
    // the selection.
    game->at(2, 2)->val = 4;
    game->at(2, 2)->tile->gotoAndStop(rt::Value(4));
    paint({{2, 3}, {2, 4}}, 4);
    // The chain runs upward from row 4 and ends on the selected tile; crushing it clears the whole
    // selection, C and A included.
    path(*game, {{2, 4}, {2, 3}, {2, 2}});
    EXPECT_EQ(game->score->value(), 45);
    EXPECT_EQ(game->word, "");
    EXPECT_TRUE(game->visitedLetters.empty());
    EXPECT_EQ(game->btnSub()->alpha(), 0.2);
    for (auto& rec : {c, a}) {
        EXPECT_FALSE(WordCrushGame::isSelected(*rec->tile));
        EXPECT_FALSE(std::dynamic_pointer_cast<TileCrush>(rec->tile)->tick()->visible());
    }
    submit();  // nothing to submit: only the notice
    EXPECT_EQ(game->score->value(), 45);
    EXPECT_NE(c->tile->parent(), nullptr);
}

TEST_F(WordCrushWords, LettersLeftAfterANumberTileAreUnselectedAndCanBeTappedAgain) {
    enter();
    untilStarted();
    paintQuiet();
    reveal(0, 8, "C");
    reveal(1, 8, "A");
    reveal(3, 8, "", "2x");
    reveal(4, 8, "", "75");
    for (int col : {0, 1, 3, 4}) tap(*game, col, 8);
    // The 75 tile is cashed under the 2x: 75 × 2 = 150. The C and A tapped before it stay on the
    // board but are no longer selected.
    EXPECT_EQ(game->score->value(), 150);
    auto c = game->at(0, 8);
    EXPECT_FALSE(WordCrushGame::isSelected(*c->tile));
    EXPECT_FALSE(std::dynamic_pointer_cast<TileCrush>(c->tile)->tick()->visible());
    EXPECT_NE(c->tile->parent(), nullptr);  // letters stay on the board
    tap(*game, 0, 8);
    EXPECT_EQ(game->word, "C");
    EXPECT_TRUE(WordCrushGame::isSelected(*c->tile));
}

}  // namespace
}  // namespace lark::test
