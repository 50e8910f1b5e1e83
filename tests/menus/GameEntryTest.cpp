// The ways into a game and back: startGame, startScreen, finalStart, again, playFromSaved, exit, backMenu,
// setPage and getRelax.
#include "tests/menus/MenuFixture.h"

namespace lark::test {
namespace {

using GameEntry = MenuFixture;

// Each case pairs a gallery screen number with the game number whose help frame it opens; most
// screens map to a different game (27 to 37, 28 to 27), while 102 and 118 map to themselves, and
// the string "27" must resolve like the number 27.
TEST_F(GameEntry, EachScreenOfTheGalleryLeadsToItsGame) {
    bootToMenu();
    struct Case {
        rt::Value screen;
        int game;
    } cases[] = {
        {rt::Value(1), 1},     {rt::Value(5), 5},     {rt::Value(26), 26},   {rt::Value(27), 37},
        {rt::Value("27"), 37}, {rt::Value(28), 27},   {rt::Value(29), 34},   {rt::Value(31), 36},
        {rt::Value(32), 38},   {rt::Value(49), 55},   {rt::Value(50), 58},   {rt::Value(57), 65},
        {rt::Value(58), 67},   {rt::Value(61), 70},   {rt::Value(62), 76},   {rt::Value(80), 94},
        {rt::Value(81), 96},   {rt::Value(84), 99},   {rt::Value(85), 101},  {rt::Value(86), 102},
        {rt::Value(90), 106},  {rt::Value(91), 108},  {rt::Value(100), 117}, {rt::Value(101), 118},
        {rt::Value(102), 102}, {rt::Value(118), 118},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.toString());
        // Returning to the menu before each case keeps one case's game from affecting the next
        // start.
        root->exit();
        root->startScreen(c.screen);
        EXPECT_EQ(root->gameMode, c.game);
        EXPECT_EQ(root->currentLabel(), "howto");
        EXPECT_EQ(frameOf("mcHelp"), c.game);
    }
}

// Both the stored value and the flushed disk text are checked, so the marker must be written and
// saved, not only set in memory.
TEST_F(GameEntry, TheGalleryScreenOfGrammarTestWritesTheMarker) {
    bootToMenu();
    root->startScreen(rt::Value(27));
    EXPECT_EQ(store("grammar").toNumber(), 1);
    EXPECT_NE(onDiskText("larkspoonpro").find("\"grammar\":1"), std::string::npos);
}

TEST_F(GameEntry, AMenuPressOnGrammarTestWritesTheMarker) {
    bootToMenu();
    root->clip("modes")->gotoAndStop(rt::Value(5));
    player.press("modes.btn37");
    EXPECT_EQ(root->gameMode, 37);
    EXPECT_EQ(store("grammar").toNumber(), 1);
}

// A null event, no argument and a null value must all be ignored; game mode stays at its menu
// value of 1.
TEST_F(GameEntry, StartGameWithoutAnEventDoesNothing) {
    bootToMenu();
    root->startGame(nullptr);
    root->call("startGame", {});
    root->call("startGame", {rt::Value(nullptr)});
    EXPECT_EQ(root->gameMode, 1);
    EXPECT_EQ(root->currentLabel(), "menu");
}

// again must detach the leaderboard panel from the root and clear the reference before replaying
// the game number held in og.
TEST_F(GameEntry, AgainClosesAnOpenLeaderboardAndReplaysTheLastGame) {
    bootToMenu();
    auto panel = rt::make<rt::MovieClip>();
    root->addChild(panel);
    root->leader = panel;
    root->og = 44;
    root->again(nullptr);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(root->leader, nullptr);
    EXPECT_EQ(root->gameMode, 44);
    EXPECT_EQ(root->currentLabel(), "g44");

    // No panel, or a panel that is no longer on the root: nothing to close, and no failure.
    root->exit();
    // With leader already null, again still replays og, here 44.
    root->again(nullptr);
    EXPECT_EQ(root->currentLabel(), "g44");
    root->exit();
    // This panel was never added to the root, so detaching it has nothing to remove, yet the
    // reference must still be cleared.
    root->leader = rt::make<rt::MovieClip>();
    root->og = 12;
    root->again(nullptr);
    EXPECT_EQ(root->leader, nullptr);
    EXPECT_EQ(root->currentLabel(), "g12");
}

// Both a number and a numeric string are accepted, and the label goes straight to the game,
// skipping "howto".
TEST_F(GameEntry, AFavouriteStartsItsGameWithoutTheHelpScreen) {
    bootToMenu();
    root->playFromSaved(rt::Value(119));
    EXPECT_EQ(root->gameMode, 119);
    EXPECT_EQ(root->currentLabel(), "g119");
    root->playFromSaved(rt::Value("43"));
    EXPECT_EQ(root->gameMode, 43);
    EXPECT_EQ(root->currentLabel(), "g43");
}

// Worked example: game mode 101 lands on label "g101", which sits at frame 104.
TEST_F(GameEntry, FinalStartGoesToTheGameOfTheCurrentNumber) {
    bootToMenu();
    root->gameMode = 101;
    root->finalStart();
    EXPECT_EQ(root->currentLabel(), "g101");
    EXPECT_EQ(root->currentFrame(), 104);
}

TEST_F(GameEntry, ExitAndBackMenuBothEndOnTheMenu) {
    bootToMenu();
    root->startScreen(rt::Value(12));
    root->backMenu(nullptr);
    EXPECT_EQ(root->currentLabel(), "menu");
    root->playFromSaved(rt::Value(12));
    root->exit();
    EXPECT_EQ(root->currentLabel(), "menu");
    // The menu frame resets relax mode and the score.
    EXPECT_EQ(root->relax, 0);
    EXPECT_EQ(root->score, 0);
}

// The page field becomes the number 7, but the store keeps the string "7", and the disk only sees
// it after an explicit flush.
TEST_F(GameEntry, SetPageStoresThePageAsGivenAndLeavesTheFlushToTheNextWriter) {
    bootToMenu();
    root->setPage(rt::Value("7"));
    EXPECT_EQ(root->page, 7);
    EXPECT_TRUE(store("page").isString());
    EXPECT_EQ(onDiskText("larkspoonpro").find("\"page\":\"7\""), std::string::npos);
    root->sopic->flush();
    EXPECT_NE(onDiskText("larkspoonpro").find("\"page\":\"7\""), std::string::npos);
}

// Any nonzero relax, negative included, counts as on; NaN counts as off, and the by-name call must
// agree with the direct one.
TEST_F(GameEntry, RelaxIsOnForAnyNumberButZeroAndNaN) {
    bootToMenu();
    struct Case {
        double relax;
        bool on;
    } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}, {MainTimeline::NaN, false}};
    for (const auto& c : cases) {
        root->relax = c.relax;
        EXPECT_EQ(root->getRelax(), c.on) << c.relax;
        EXPECT_EQ(root->call("getRelax", {}).toBoolean(), c.on) << c.relax;
    }
}

}  // namespace
}  // namespace lark::test
