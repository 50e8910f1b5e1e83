// The word-search games' main screens drawn by the real renderer: game 2's grid with its list and bands in
// English, Russian and Greek, game 42's list, offline panel and a puzzle with struck words, game 44's board
// with the cage and a locked window, game 46's definition card with hints; game 3's grid with a scored word,
// game 8's board with found words struck, game 39's banner, game 78's level with its box list and its panel,
// game 81's level list light and dark and a puzzle. The pictures go to a temporary
// folder (or to $LARK_SCREENSHOT_DIR, to look at them); each must be a full stage with the game's art on it.
#include <set>

#include "games/word_search/ClassicWordSearchGame.h"
#include "games/word_search/DailyPuzzleGame.h"
#include "games/word_search/GuessAndFindGame.h"
#include "games/word_search/LevelSeriesPuzzle.h"
#include "games/word_search/LevelSeriesScreen.h"
#include "games/word_search/OneByOneGame.h"
#include "games/word_search/ThemedLevelsGame.h"
#include "games/word_search/UnlimitedWordSearchGame.h"
#include "games/word_search/WordCageGame.h"
#include "games/word_search/WordFillGame.h"
#include "tests/games/word_search/WordSearchFixture.h"
#include "tests/online/OnlineFixture.h"
#include "tests/support/Screenshot.h"

namespace lark::test {
namespace {

// Writes the picture and checks that it shows a drawn screen with `colour` on at least `share` of it.
void shoot(AppFixture& f, const std::string& file, std::uint32_t colour, double share) {
    f.player.frames(1);
    auto image = shootAndDecode(f.player, f.dir, file);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 400);
    EXPECT_EQ(image->height, 700);
    const ColourCount count = countColours(*image, colour);
    EXPECT_GT(count.distinct, 30u) << file;
    EXPECT_GT(count.matching, static_cast<long>(image->pixels.size() * share)) << file;
}

constexpr std::uint32_t kWhite = 0xffffff, kBlue = 0x2e5e8c, kCream = 0xfdf6e3, kNight = 0x1f3347;

class WordSearchScreens : public WordSearchFixture {};

TEST_F(WordSearchScreens, GameTwoGridsInThreeLanguages) {
    for (auto [lang, file] : {std::pair{1.0, "game2-english.png"}, {9.0, "game2-russian.png"}, {19.0, "game2-greek.png"}}) {
        bootToMenu();
        if (root->myLang) root->myLang->data()->set("currentLang", rt::Value(lang));
        root->playFromSaved(rt::Value(2));
        player.frames(1);
        auto game = root->child<ClassicWordSearchGame>("game");
        ASSERT_NE(game, nullptr);
        // Two words found and one dragged: the list, the star, two bands and a live band.
        ASSERT_TRUE(dragWord("game", game->grid(), game->grid().usedWords.at(0)));
        ASSERT_TRUE(dragWord("game", game->grid(), game->grid().usedWords.at(0)));
        auto span = findInGrid(game->grid(), game->grid().usedWords.at(0));
        ASSERT_TRUE(span);
        player.drag({cellPath("game", span->x0, span->y0), cellPath("game", span->x1, span->y1)});
        shoot(*this, file, kBlue, 0.08);
        TearDown();
    }
}

TEST_F(WordSearchScreens, GameFortyFourBoardWithTheCageAndALockedWindow) {
    enterGame(44);
    player.wait(700);
    auto game = root->child<WordCageGame>("game");
    ASSERT_NE(game, nullptr);
    player.moveTo(player.centreOf("game.holder.t2_3").x, player.centreOf("game.holder.t2_3").y);
    shoot(*this, "game44-cage.png", kWhite, 0.01);
    player.press("game.holder.t4_6");
    player.press("game.holder.t3_7");
    player.press("game.holder.t4_7");
    shoot(*this, "game44-locked.png", kBlue, 0.03);
}

TEST_F(WordSearchScreens, GameFortySixDefinitionCardAndHints) {
    enterGame(46);
    auto game = root->child<GuessAndFindGame>("game");
    ASSERT_NE(game, nullptr);
    player.frames(2);
    ASSERT_TRUE(dragWord("game", game->grid(), game->askedField()->text()));
    player.frames(12);
    player.press("game.mcHint");
    player.press("game.mcHint");
    shoot(*this, "game46-hints.png", kWhite, 0.3);
}

TEST_F(WordSearchScreens, GameThreeGridWithAScoredWord) {
    enterGame(3);
    auto game = root->child<UnlimitedWordSearchGame>("game3");
    ASSERT_NE(game, nullptr);
    for (const auto& w : game->grid().usedWords) {
        if (w.size() < 4 || !UnlimitedWordSearchGame::checkFoundWord(w)) continue;
        auto span = findInGrid(game->grid(), w);
        if (!span) continue;
        dragCells("game3", span->x0, span->y0, span->x1, span->y1);
        break;
    }
    ASSERT_GT(game->score, 0);
    player.frames(3);
    shoot(*this, "game3-scored.png", kCream, 0.1);
}

TEST_F(WordSearchScreens, GameEightBoardWithStruckWords) {
    enterGame(8);
    auto game = root->child<WordFillGame>("game");
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(dragWord("game", game->grid(), game->grid().usedWords.at(0)));
    shoot(*this, "game8-struck.png", kCream, 0.05);
}

TEST_F(WordSearchScreens, GameThirtyNineBanner) {
    enterGame(39);
    auto game = root->child<OneByOneGame>("game");
    ASSERT_NE(game, nullptr);
    player.frames(12);
    shoot(*this, "game39-banner.png", kCream, 0.05);
}

TEST_F(WordSearchScreens, GameSeventyEightLevelAndPanel) {
    enterGame(78);
    auto game = root->child<ThemedLevelsGame>("game");
    ASSERT_NE(game, nullptr);
    player.frames(3);
    player.wait(2500);
    ASSERT_TRUE(dragWord("game", game->grid(), game->grid().usedWords.at(0)));
    shoot(*this, "game78-level.png", kCream, 0.1);
    const auto rest = game->grid().usedWords;
    for (const auto& w : rest) ASSERT_TRUE(dragWord("game", game->grid(), w));
    player.wait(1500);
    shoot(*this, "game78-panel.png", kWhite, 0.1);
}

TEST_F(WordSearchScreens, GameEightyOneLevelListsAndAPuzzle) {
    enterGame(81);
    player.frames(2);
    shoot(*this, "game81-list-light.png", kCream, 0.02);
    player.press("ws.btnLight");
    player.frames(2);
    shoot(*this, "game81-list-dark.png", kNight, 0.02);
    player.press("ws.holder.b8");
    player.frames(2);
    auto screen = root->child<LevelSeriesScreen>("ws");
    ASSERT_NE(screen, nullptr);
    auto puzzle = screen->child<LevelSeriesPuzzle>("game");
    ASSERT_NE(puzzle, nullptr);
    player.wait(2000);
    ASSERT_TRUE(dragWord("ws.game", puzzle->grid(), puzzle->grid().usedWords.at(0)));
    shoot(*this, "game81-puzzle-dark.png", kNight, 0.1);
}

class DailyScreens : public OnlineFixture {};

TEST_F(DailyScreens, GameFortyTwoListOfflinePanelAndAPuzzleWithStruckWords) {
    std::string body = "cant=8&total=30";
    const char* cats[] = {"Animals", "Kitchen", "Weather", "Sports+and+games", "In+the+garden", "Music", "Travel",
                          "Colours"};
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i);
        body += "&category" + n + "=" + cats[i] + "&datum" + n + "=May+" + std::to_string(20 - i) + "%2C+2024&mapcode" +
                n + "=cat,dog,owl,fox,bee,hen,cow,pig&id" + n + "=" + std::to_string(2000 + i);
    }
    serve().reply("/loadLarkspoon.php", body);
    bootToMenu({{"wordsearch", R"({"page":0,"level2001":812})"}});
    root->playFromSaved(rt::Value(42));
    player.frames(1);
    auto game = root->child<DailyPuzzleGame>("game");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(frameUntil([&] { return game->entries.size() == 8; }));
    shoot(*this, "game42-list.png", kWhite, 0.1);

    auto row = game->entries.at(0);
    auto centre = row->parent()->localToGlobal(rt::Point(row->x() + 150, row->y() + 20));
    player.pressAt(centre.x, centre.y);
    player.wait(3000);
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(dragWord(player, "game", game->grid(), game->grid().usedWords.at(0)));
    player.frames(12);
    shoot(*this, "game42-puzzle.png", kWhite, 0.3);
    TearDown();

    serve().reply("/loadLarkspoon.php", "", 503);
    bootToMenu();
    root->playFromSaved(rt::Value(42));
    player.frames(1);
    game = root->child<DailyPuzzleGame>("game");
    ASSERT_TRUE(frameUntil([&] { return game->offline; }));
    shoot(*this, "game42-offline.png", kWhite, 0.12);
}

}  // namespace
}  // namespace lark::test
