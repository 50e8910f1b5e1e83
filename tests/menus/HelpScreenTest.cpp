// The help frame, the relax switch and the mode chooser pages of the help clip.
#include "menus/HelpPages.h"
#include "shared/widgets/ScoreHistoryPanel.h"
#include "tests/menus/MenuFixture.h"

namespace lark::test {
namespace {

// These helpers let a test open any game's help directly and inspect what was flushed to the
// larkspoonpro file.
class HelpScreen : public MenuFixture {
public:
    // Opens the help screen of `game` from the menu, as a play button of the menu would.
    void openHelp(int game) {
        // Each open starts from the menu frame, as a real play button press would, so repeated
        // calls in one test behave alike.
        if (root->currentLabel() != "menu") root->exit();
        // A bare clip carrying only "num" serves as the event target; startGame takes the game
        // number from the target's "num", as the assertion below checks.
        auto button = rt::make<rt::MovieClip>();
        button->set("num", rt::Value(game));
        rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN);
        press.target = button;
        root->startGame(&press);
        ASSERT_EQ(root->gameMode, game);
    }
    bool onDiskHas(const std::string& fragment) {
        // This reads the file text written to disk, not the in-memory store that store() reads, so
        // it proves a flush happened.
        return onDiskText("larkspoonpro").find(fragment) != std::string::npos;
    }
};

// Game 12 is reached through the real menu: page 2, then its button. With the relax switch shown,
// the multiplayer button sits at x 316. On games without the switch (2 and 7 below) it stays at
// 361.
TEST_F(HelpScreen, ARelaxGameShowsTheSwitchAndTheHintOnTheFirstVisitOnly) {
    bootToMenu();
    player.press("modes.btnNext");
    player.press("modes.btn12");
    ASSERT_EQ(root->currentLabel(), "howto");
    EXPECT_EQ(frameOf("mcHelp"), 12);
    EXPECT_TRUE(visible("btnRelax"));
    EXPECT_EQ(frameOf("btnRelax"), 1);
    EXPECT_TRUE(visible("btnInfo"));
    EXPECT_EQ(frameOf("btnInfo"), 1);
    EXPECT_TRUE(visible("btnMulti"));
    EXPECT_EQ(player.read("btnMulti.x").toNumber(), 316);
    EXPECT_TRUE(visible("btnStart"));
    EXPECT_FALSE(visible("mcLang"));
    EXPECT_FALSE(visible("mcPlayers"));
    // The relax key is set to 1 and flushed on this first visit; the second visit below then shows
    // no hint.
    EXPECT_EQ(store("relax").toNumber(), 1);
    EXPECT_TRUE(onDiskHas("\"relax\":1"));
    // The help screen marks the screens button and the news as seen; the relax flush wrote them too.
    EXPECT_EQ(store("btnBrowser").toNumber(), 1);
    EXPECT_EQ(store("news").toNumber(), 1);

    player.press("btnExit");
    ASSERT_EQ(root->currentLabel(), "menu");
    // The menu keeps page 2, so btn12 can be pressed again without paging.
    player.press("modes.btn12");
    EXPECT_TRUE(visible("btnRelax"));
    EXPECT_FALSE(visible("btnInfo"));
}

// Game 2 hides the multiplayer button, so the multiplayer hint key is never written.
TEST_F(HelpScreen, Game2HasNoMultiplayerNoRelaxAndTheLanguageChooser) {
    bootToMenu();
    openHelp(2);
    EXPECT_FALSE(visible("btnMulti"));
    EXPECT_EQ(player.read("btnMulti.x").toNumber(), 361);
    EXPECT_TRUE(visible("mcLang"));
    EXPECT_TRUE(visible("btnStart"));
    EXPECT_FALSE(visible("btnRelax"));
    EXPECT_FALSE(visible("btnInfo"));
    EXPECT_TRUE(store("multiHelp3").isUndefined());
}

// Without a relax switch, btnInfo shows the multiplayer hint on its frame 2 instead of the relax
// hint on frame 1. The flag multiHelp3 is stored and flushed, so reopening the same game shows no
// hint.
TEST_F(HelpScreen, TheMultiplayerHintShowsOnceOnAGameWithoutRelax) {
    bootToMenu();
    openHelp(7);
    EXPECT_TRUE(visible("btnMulti"));
    EXPECT_EQ(player.read("btnMulti.x").toNumber(), 361);
    EXPECT_TRUE(visible("btnInfo"));
    EXPECT_EQ(frameOf("btnInfo"), 2);
    EXPECT_EQ(store("multiHelp3").toNumber(), 1);
    EXPECT_TRUE(onDiskHas("\"multiHelp3\":1"));
    openHelp(7);
    EXPECT_FALSE(visible("btnInfo"));
}

// A chooser page hides the shared start button and offers its own play and leaderboard button per
// variant. Each button carries its variant's number in "num".
TEST_F(HelpScreen, ChooserPagesHideTheStartButtonAndStartTheirVariants) {
    bootToMenu();
    openHelp(25);
    EXPECT_EQ(frameOf("mcHelp"), 25);
    EXPECT_FALSE(visible("btnStart"));
    for (int n : {25, 26, 27}) {
        std::string num = std::to_string(n);
        EXPECT_EQ(text("mcHelp.best" + num), "YOUR BEST: 0");
        EXPECT_EQ(player.read("mcHelp.btn" + num + ".num").toNumber(), n);
        EXPECT_EQ(player.read("mcHelp.btnRes" + num + ".num").toNumber(), n);
    }
    player.press("mcHelp.btn26");
    EXPECT_EQ(root->gameMode, 26);
    EXPECT_EQ(root->currentLabel(), "g26");
}

// Bests for 72 and 480, and for 121 and 35, are seeded before any page is built, so the pages read
// them. Page 70 names its play buttons "b" plus the number where every other page uses "btn". Its
// bests show a bare number ("480"), while page 118 shows "YOUR BEST: 35".
TEST_F(HelpScreen, EachChooserPageWiresItsRange) {
    bootToMenu();
    root->sopic->dataValue().set("g72", rt::Value(480));
    root->sopic->dataValue().set("g121", rt::Value(35));
    struct Case {
        int page;
        std::vector<int> numbers;
        const char* play;
    } cases[] = {
        {25, {25, 26, 27}, "btn"},   {26, {28, 29, 30}, "btn"},        {27, {31, 32, 33}, "btn"},
        {55, {55, 56, 57}, "btn"},   {65, {65, 66}, "btn"},            {70, {70, 71, 72, 73, 74, 75}, "b"},
        {94, {94, 95}, "btn"},       {106, {106, 107}, "btn"},         {118, {118, 119, 120, 121, 122, 123}, "btn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        openHelp(c.page);
        EXPECT_FALSE(visible("btnStart"));
        for (int n : c.numbers) {
            std::string num = std::to_string(n);
            EXPECT_EQ(player.read(std::string("mcHelp.") + c.play + num + ".num").toNumber(), n);
            // With mouseChildren off, a press on a button's inner fields lands on the button
            // itself, which carries the "num".
            EXPECT_FALSE(player.read(std::string("mcHelp.") + c.play + num + ".mouseChildren").toBoolean());
            EXPECT_EQ(player.read("mcHelp.btnRes" + num + ".num").toNumber(), n);
        }
    }
    openHelp(70);
    EXPECT_EQ(text("mcHelp.best70"), "0");
    EXPECT_EQ(text("mcHelp.best72"), "480");
    player.press("mcHelp.b72");
    EXPECT_EQ(root->currentLabel(), "g72");
    openHelp(118);
    EXPECT_EQ(text("mcHelp.best121"), "YOUR BEST: 35");
}

TEST_F(HelpScreen, TheHeartsPageStartsGame31WithItsThirdTitle) {
    bootToMenu();
    openHelp(27);
    player.press("mcHelp.btn31");
    EXPECT_EQ(root->gameMode, 31);
    EXPECT_EQ(root->currentLabel(), "g31");
}

// A leaderboard press already makes its variant the current game. The leaderboard is closed only
// if one opened, so the test does not depend on it. Afterwards a play press still switches to
// another variant.
TEST_F(HelpScreen, ALeaderboardButtonLeavesItsVariantAsTheCurrentGame) {
    bootToMenu();
    openHelp(26);
    player.press("mcHelp.btnRes29");
    EXPECT_EQ(root->gameMode, 29);
    if (root->leader) root->closeLeaderboard(nullptr);
    player.press("mcHelp.btn28");
    EXPECT_EQ(root->gameMode, 28);
    EXPECT_EQ(root->currentLabel(), "g28");
}

// A progress button, named "p" plus the game number, sets the current game and opens the history
// panel.
TEST_F(HelpScreen, AProgressButtonShowsTheHistoryOfItsGame) {
    bootToMenu();
    openHelp(55);
    player.press("mcHelp.p57");
    EXPECT_EQ(root->gameMode, 57);
    EXPECT_EQ(frameOf("mcProgress"), ScoreHistoryPanel::kOpen);
}

// The graph opens over the whole chooser page (above the help clip and the help screen's buttons) with the
// pressed variant's history, and closing it leaves the page as it was.
TEST_F(HelpScreen, TheGraphOpensOverTheChooserPageAndClosesBackToIt) {
    // An earlier run's store (the first keys of the default groups keep start-up from writing over it).
    bootToMenu({{"larkspoonpro", R"({"g1": 0, "g21": 0, "g25": 90, "g26": 340, "progress1": [0],
                                     "progress26": [0, 120, 340]})"}});
    // In the seeded store, progress26 holds three entries ([0, 120, 340]): the initial 0 and two
    // results. Hence "2x" played and three graph points for game 26. Game 25 has a best of 90 but
    // no progress list, so it reads "0x".
    openHelp(25);
    ASSERT_EQ(frameOf("mcProgress"), ScoreHistoryPanel::kClosed);
    auto index = [this](const char* name) {
        auto child = root->getChildByName(name);
        EXPECT_TRUE(child) << name;
        // A missing child fails the expectation and yields -1, so the index comparisons still run
        // and report.
        return child ? root->getChildIndex(child.get()) : -1;
    };
    // A higher child index draws on top, so the panel must outrank the help clip and every
    // help-screen button.
    EXPECT_GT(index("mcProgress"), index("mcHelp"));
    for (const char* below : {"btnExit", "btnRelax", "btnMulti", "btnStart", "btnInfo"})
        EXPECT_GT(index("mcProgress"), index(below)) << below;

    player.press("mcHelp.p26");
    EXPECT_EQ(root->gameMode, 26);
    EXPECT_EQ(root->currentLabel(), "howto");
    EXPECT_EQ(frameOf("mcProgress"), ScoreHistoryPanel::kOpen);
    EXPECT_EQ(text("mcProgress.tf_best"), "340");
    EXPECT_EQ(text("mcProgress.tf_played"), "2x");
    auto graph = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(player.find("mcProgress.graph1"));
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->numChildren(), 3);  // one point a result, with the initial 0
    // The graph covers the page: a press where a play button stands starts nothing.
    auto play = player.find("mcHelp.btn27");
    ASSERT_TRUE(play);
    rt::Rectangle at = play->getBounds(player.stage().get());
    // The press uses stage coordinates of the button's centre, so it goes to whatever object is
    // topmost there rather than straight to the button.
    player.pressAt(at.x + at.width / 2, at.y + at.height / 2);
    EXPECT_EQ(root->currentLabel(), "howto");

    player.press("mcProgress.btnExit");
    EXPECT_EQ(frameOf("mcProgress"), ScoreHistoryPanel::kClosed);
    EXPECT_EQ(root->currentLabel(), "howto");
    EXPECT_EQ(frameOf("mcHelp"), 25);
    EXPECT_FALSE(visible("btnStart"));
    EXPECT_EQ(text("mcHelp.best25"), "YOUR BEST: 90");
    EXPECT_EQ(text("mcHelp.best26"), "YOUR BEST: 340");
    // The page's buttons still work: another history, then a variant.
    player.press("mcHelp.p25");
    EXPECT_EQ(text("mcProgress.tf_best"), "90");
    EXPECT_EQ(text("mcProgress.tf_played"), "0x");
    player.press("mcProgress.btnExit");
    player.press("mcHelp.btn27");
    EXPECT_EQ(root->gameMode, 27);
    EXPECT_EQ(root->currentLabel(), "g27");
}

// The stored colorblind key uses 1 for on and 2 for off, and game 34's page starts with it off.
// Pressing the switch on one page writes 1 and flushes it. The next press, on the hearts page,
// writes 2.
TEST_F(HelpScreen, TheColourBlindSwitchTogglesTheSharedKeyAndWritesItOut) {
    bootToMenu();
    openHelp(34);
    EXPECT_FALSE(visible("btnStart"));
    EXPECT_EQ(frameOf("mcHelp.btnColor"), HelpPages::kColourBlindOff);  // stored 2: off
    player.press("mcHelp.btnColor");
    EXPECT_EQ(store("colorblind").toNumber(), 1);
    EXPECT_EQ(frameOf("mcHelp.btnColor"), HelpPages::kColourBlindOn);
    EXPECT_TRUE(onDiskHas("\"colorblind\":1"));
    // The key is shared: the hearts page shows the new setting.
    openHelp(27);
    EXPECT_EQ(frameOf("mcHelp.btnColor"), HelpPages::kColourBlindOn);
    player.press("mcHelp.btnColor");
    EXPECT_EQ(store("colorblind").toNumber(), 2);
    EXPECT_EQ(frameOf("mcHelp.btnColor"), HelpPages::kColourBlindOff);
    // The page's own start button starts its game.
    openHelp(40);
    player.press("mcHelp.btnStart");
    EXPECT_EQ(root->currentLabel(), "g40");
}

// A stored 5 is neither on nor off: the switch shows its on frame, and a press writes nothing.
TEST_F(HelpScreen, AColourBlindValueOtherThanOneOrTwoLeavesTheSwitchAlone) {
    bootToMenu();
    root->sopic->dataValue().set("colorblind", rt::Value(5));
    openHelp(40);
    EXPECT_EQ(frameOf("mcHelp.btnColor"), HelpPages::kColourBlindOn);
    player.press("mcHelp.btnColor");
    EXPECT_EQ(store("colorblind").toNumber(), 5);
    EXPECT_EQ(frameOf("mcHelp.btnColor"), HelpPages::kColourBlindOn);
}

// With setHow 2 the help is skipped and a plain game starts at once. A chooser page still opens
// because its variants can only be picked there.
TEST_F(HelpScreen, SkippingTheHelpStartsAPlainGameAtOnceButNotAChooser) {
    bootToMenu({{"larkspoonpro", R"({"setHow": 2})"}});
    openHelp(12);
    EXPECT_EQ(root->currentLabel(), "g12");
    openHelp(25);
    EXPECT_EQ(root->currentLabel(), "howto");
}

TEST_F(HelpScreen, TheRelaxSwitchTogglesOncePerPress) {
    bootToMenu();
    openHelp(12);
    player.press("btnRelax");
    EXPECT_EQ(root->relax, 1);
    EXPECT_TRUE(root->getRelax());
    EXPECT_EQ(frameOf("btnRelax"), 2);
    // The clip "r" is the relax notice; its label follows the switch.
    EXPECT_EQ(player.read("r.currentLabel").toString(), "on");
    EXPECT_FALSE(visible("btnInfo"));
    player.press("btnRelax");
    EXPECT_EQ(root->relax, 0);
    EXPECT_EQ(frameOf("btnRelax"), 1);
    EXPECT_EQ(player.read("r.currentLabel").toString(), "off");
    // The notice runs its part once and rests.
    player.frames(60);
    EXPECT_FALSE(player.read("r.isPlaying").toBoolean());
    EXPECT_EQ(player.read("r.currentLabel").toString(), "off");

    player.press("btnExit");
    // The screen is built a second time, and relax is back at 0. One press must give 1, so a
    // single press still toggles only once.
    openHelp(12);
    player.press("btnRelax");
    EXPECT_EQ(root->relax, 1);
}

TEST_F(HelpScreen, TheSwitchShowsRelaxModeAlreadyOn) {
    bootToMenu();
    // Relax is set before the screen is built, so the switch must read the live value. The press
    // is built by hand, as in openHelp.
    root->relax = 1;
    auto button = rt::make<rt::MovieClip>();
    button->set("num", rt::Value(12));
    rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN);
    press.target = button;
    root->startGame(&press);
    EXPECT_EQ(frameOf("btnRelax"), 2);
}

// Opening the player editor turns multiplayer on; closing it with its own button turns it off and
// stays on the help screen.
TEST_F(HelpScreen, ThePlayerEditorCanBeClosedAndTurnsMultiplayerOffAgain) {
    bootToMenu();
    openHelp(12);
    player.press("btnMulti");
    EXPECT_EQ(root->multiplayer, 1);
    EXPECT_TRUE(visible("mcPlayers"));
    // The first opening shows the help over the editor; it takes every press until closed.
    ASSERT_TRUE(visible("mcPlayers.mcHelp"));
    player.press("mcPlayers.mcHelp.btnExit");
    player.press("mcPlayers.btnClose");
    EXPECT_EQ(root->multiplayer, 0);
    EXPECT_FALSE(visible("mcPlayers"));
    EXPECT_EQ(root->currentLabel(), "howto");
}

TEST_F(HelpScreen, TheExitButtonReturnsToTheMenu) {
    bootToMenu();
    openHelp(44);
    player.press("btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
}

// The page lies on a card from under the header down to the controls: no empty band between text and buttons.
TEST_F(HelpScreen, ThePageFillsTheSpaceDownToTheControls) {
    // Games 1, 12, 25 and 44 each lay out one help page. Each gap, from the header's bottom to the
    // card's top and from the card's bottom to the exit button's top, must lie between 0 and 16
    // pixels. The page must sit wholly inside the card.
    bootToMenu();
    for (int game : {1, 12, 25, 44}) {
        SCOPED_TRACE(game);
        openHelp(game);
        const rt::DisplayObject* stage = player.stage().get();
        rt::Rectangle card = player.require("helpCard")->getBounds(stage);
        rt::Rectangle header = player.require("helpHeader")->getBounds(stage);
        rt::Rectangle page = player.require("mcHelp")->getBounds(stage);
        rt::Rectangle exit = player.require("btnExit")->getBounds(stage);
        EXPECT_LE(card.y - (header.y + header.height), 16);
        EXPECT_GE(card.y, header.y + header.height);
        EXPECT_LE(exit.y - (card.y + card.height), 16);
        EXPECT_GE(exit.y, card.y + card.height);
        EXPECT_GE(page.x, card.x);
        EXPECT_LE(page.x + page.width, card.x + card.width);
        EXPECT_GE(page.y, card.y);
        EXPECT_LE(page.y + page.height, card.y + card.height);
    }
}

TEST_F(HelpScreen, EveryGameHasAPageThatNamesIt) {
    bootToMenu();
    openHelp(12);
    EXPECT_EQ(text("mcHelp.tf_title"), "SPELLING CHECK");
    // Game 12's help text is checked for a known phrase, showing the page holds that game's text
    // and not just any text.
    EXPECT_NE(text("mcHelp.tf_help").find("45 seconds"), std::string::npos);
    for (int n = 1; n <= 123; ++n) {
        // Game 100 has no title in the game table, so it is skipped.
        if (n == 100) continue;
        auto help = root->clip("mcHelp");
        // The help clip shows game n on its frame n, so stepping frames covers every page without
        // reopening the screen.
        help->gotoAndStop(rt::Value(n));
        EXPECT_FALSE(text("mcHelp.tf_title").empty()) << n;
        EXPECT_FALSE(text("mcHelp.tf_help").empty()) << n;
    }
}

}  // namespace
}  // namespace lark::test
