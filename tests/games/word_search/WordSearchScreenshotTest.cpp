// The word-search games' main screens drawn by the real renderer: game 2's grid with its list and bands in
// English, Russian and Greek, game 42's list, offline panel and a puzzle with struck words, game 44's board
// with the cage and a locked window, game 46's definition card with hints. The pictures go to a temporary
// folder (or to $LARK_SCREENSHOT_DIR, to look at them); each must be a full stage with the game's art on it.
#include <set>

#include "games/word_search/ClassicWordSearchGame.h"
#include "games/word_search/DailyPuzzleGame.h"
#include "games/word_search/GuessAndFindGame.h"
#include "games/word_search/WordCageGame.h"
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
    std::set<std::uint32_t> colours;
    long matching = 0;
    for (std::uint32_t p : image->pixels) {
        colours.insert(p);
        matching += (p & 0xffffff) == colour;
    }
    EXPECT_GT(colours.size(), 30u) << file;
    EXPECT_GT(matching, static_cast<long>(image->pixels.size() * share)) << file;
}

constexpr std::uint32_t kWhite = 0xffffff, kBlue = 0x2e5e8c;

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
