// The letter-building games' screens as a person sees them: every play screen, and the dialogs, panels and
// notices over them. Each picture is written (to $LARK_SCREENSHOT_DIR too, when set) and checked where its
// dialog or panel must stand: the card of a dialog is white, a veil darkens the game under it.
#include "games/letter_building/AnagramGame.h"
#include "games/letter_building/WordManiaGame.h"
#include "games/letter_building/WordTowerGame.h"
#include "games/letter_building/WordsAndCardsGame.h"
#include "tests/games/letter_building/LetterBuildingFixture.h"
#include "runtime/value/Array.h"
#include "tests/support/Screenshot.h"

namespace lark::test {
namespace {

class LetterBuildingScreens : public LetterBuildingFixture {
protected:
    std::shared_ptr<rt::BitmapData> shoot(const std::string& file) { return shootAndDecode(player, dir, file); }
    static std::uint32_t at(const rt::BitmapData& b, int x, int y) {
        return b.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x)] & 0xFFFFFFu;
    }
    static int brightness(std::uint32_t c) { return ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255); }
};

TEST_F(LetterBuildingScreens, PlayScreensOfEveryGame) {
    for (int game : {5, 9, 10, 43, 52, 68, 94, 95}) {
        SCOPED_TRACE(game);
        enter(game);
        player.wait(3000);
        auto image = shoot("g" + std::to_string(game) + ".png");
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 400);
        TearDown();
        makeDataDir();
    }
}

TEST_F(LetterBuildingScreens, DialogsAndPanels) {
    // Game 94: the pause dialog, then the level dialog.
    enter(94);
    player.wait(1500);
    auto cards = std::dynamic_pointer_cast<WordsAndCardsGame>(player.find("game"));
    ASSERT_TRUE(cards);
    player.press("game.btnExit");
    auto image = shoot("g94-pause.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(at(*image, 200, 300), 0xFFFFFFu);
    EXPECT_LT(brightness(at(*image, 20, 650)), brightness(0xFDF6E3));
    player.press("game.mcDialog.btnContinue");
    cards->limit = 37;
    cards->addTimeBonus();
    player.wait(600);
    image = shoot("g94-level.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(at(*image, 60, 230), 0xFFFFFFu);

    // Game 52: the help panel and the saved-tower dialog.
    root->gotoAndStop(rt::Value("menu"));
    root->playFromSaved(rt::Value(52));
    player.press("game.btnHelp");
    image = shoot("g52-help.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(at(*image, 200, 200), 0xFFFFFFu);
    root->savedGames->data()->set("wordtower_score", rt::Value(30));
    root->savedGames->data()->set("wordtower_skips", rt::Value(2));
    auto board = rt::Array::make();
    for (int r = 0; r < 10; ++r) {
        auto row = rt::Array::make();
        for (int c = 0; c < 7; ++c) row->push(r == 0 ? rt::Value("E2") : rt::Value(1));
        board->push(rt::Value(row));
    }
    root->savedGames->data()->set("wordtower", rt::Value(board));
    root->gotoAndStop(rt::Value("menu"));
    root->playFromSaved(rt::Value(52));
    image = shoot("g52-dialog.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(at(*image, 200, 250), 0xFFFFFFu);

    // Game 43: the two notices.
    root->gotoAndStop(rt::Value("menu"));
    root->playFromSaved(rt::Value(43));
    player.wait(3000);  // past the intro, with the first round fully shown
    auto anagrams = std::dynamic_pointer_cast<AnagramGame>(player.find("game"));
    ASSERT_TRUE(anagrams);
    anagrams->mcAlready()->gotoAndStop(rt::Value(AnagramGame::kAlreadyFound));
    ASSERT_TRUE(shoot("g43-found.png"));
    anagrams->mcAlready()->gotoAndStop(rt::Value("wrong"));
    ASSERT_TRUE(shoot("g43-wrong.png"));

    // Game 10: the level banner, then the pause overlay.
    root->gotoAndStop(rt::Value("menu"));
    root->playFromSaved(rt::Value(10));
    player.frames(10);
    image = shoot("g10-level.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(player.read("game.mcLevel.tf_level.text").toString(), "LEVEL 1");
    player.press("game.btnPause");
    image = shoot("g10-pause.png");
    ASSERT_TRUE(image);
    EXPECT_LT(brightness(at(*image, 200, 600)), brightness(0xFDF6E3));
}

}  // namespace
}  // namespace lark::test
