// The game screens gallery: the ring of 101 screens, the results button, playing a screen and finding the
// gallery where it was after the game.
#include <vector>

#include "tests/menus/MenuFixture.h"

namespace lark::test {
namespace {

class Gallery : public MenuFixture {
public:
    void open() {
        player.press("btnImage");
        ASSERT_TRUE(visible("mcScreens"));
    }
    int screen() { return frameOf("mcScreens.screens"); }
};

TEST_F(Gallery, ClosedAtStartUpAndOpenedOnTheFirstScreen) {
    bootToMenu();
    EXPECT_FALSE(visible("mcScreens"));
    EXPECT_EQ(root->screensOpened, 0);
    open();
    EXPECT_EQ(root->screensOpened, 1);
    EXPECT_EQ(screen(), 1);
    EXPECT_EQ(frameOf("mcScreens.mcTitles"), 1);
}

TEST_F(Gallery, TheScreensFormARing) {
    bootToMenu();
    open();
    player.press("mcScreens.btnPrev");
    EXPECT_EQ(screen(), 101);
    EXPECT_EQ(root->screensOpened, 101);
    EXPECT_EQ(frameOf("mcScreens.mcTitles"), 101);
    player.press("mcScreens.btnNext");
    EXPECT_EQ(screen(), 1);
    EXPECT_EQ(root->screensOpened, 1);
}

TEST_F(Gallery, TheResultsButtonHidesOnTheThreeChooserFamiliesOnly) {
    bootToMenu();
    open();
    for (int s = 1; s <= 101; ++s) {
        ASSERT_EQ(screen(), s);
        EXPECT_EQ(visible("mcScreens.btnRes"), !(s == 25 || s == 26 || s == 28)) << "screen " << s;
        player.press("mcScreens.btnNext");
    }
}

// The title a screen shows is the title of the help page its number opens.
TEST_F(Gallery, EveryScreenShowsTheGameItStarts) {
    bootToMenu();
    open();
    std::vector<std::string> titles;
    for (int s = 1; s <= 101; ++s) {
        titles.push_back(text("mcScreens.mcTitles.tf_title"));
        player.press("mcScreens.btnNext");
    }
    for (int s = 1; s <= 101; ++s) {
        root->gotoAndStop(rt::Value(128));
        root->startScreen(rt::Value(std::to_string(s)));
        ASSERT_EQ(root->currentLabel(), "howto");
        EXPECT_EQ(text("mcHelp.tf_title"), titles[static_cast<std::size_t>(s - 1)]) << "screen " << s;
    }
}

TEST_F(Gallery, PlayingAScreenAndComingBackFindsItAgain) {
    bootToMenu();
    open();
    for (int k = 1; k < 40; ++k) player.press("mcScreens.btnNext");
    ASSERT_EQ(screen(), 40);
    // A tap on the picture does what the play button does.
    player.press("mcScreens.screens");
    EXPECT_EQ(root->currentLabel(), "howto");
    EXPECT_EQ(root->gameMode, 46);
    EXPECT_EQ(root->screensOpened, 40);

    player.press("btnExit");
    ASSERT_EQ(root->currentLabel(), "menu");
    EXPECT_TRUE(visible("mcScreens"));
    EXPECT_EQ(screen(), 40);
    EXPECT_EQ(text("mcScreens.mcTitles.tf_title"), "GUESS AND FIND");

    player.press("mcScreens.btnPlayScreen");
    EXPECT_EQ(root->gameMode, 46);
    player.press("btnExit");
    ASSERT_EQ(root->currentLabel(), "menu");

    player.press("mcScreens.btnExit");
    EXPECT_TRUE(visible("mcScreens"));  // it closes 100 ms later
    player.wait(120);
    EXPECT_FALSE(visible("mcScreens"));
    EXPECT_EQ(root->screensOpened, 0);
    open();
    EXPECT_EQ(screen(), 1);
}

}  // namespace
}  // namespace lark::test
