// The word-list language chooser on the help screens of the word-search games.
#include "menus/LanguageChooser.h"
#include "tests/menus/SettingsFixture.h"

namespace lark::test {
namespace {

using rt::Value;
using Chooser = lark::LanguageChooser;

// This openHelp bypasses startGame and moves the root straight to "howto", going through
// "exitMenu" when away from the menu. The help frame then runs for any game number. stored() reads
// the chosen language from the language store.
class LanguageChooser : public SettingsFixture {
public:
    void openHelp(double game) {
        if (root->currentLabel() != "menu") root->gotoAndStop(Value("exitMenu"));
        root->gameMode = game;
        root->gotoAndStop(Value("howto"));
        ASSERT_EQ(root->currentLabel(), "howto");
    }
    Value stored() { return root->myLang->dataValue().get("currentLang"); }
};

TEST_F(LanguageChooser, AFreshInstallShowsTheEnglishFlagOnTheWordSearchGamesOnly) {
    bootToMenu();
    // Only games 2, 8 and 39 show the chooser, yet the hidden chooser is still closed on flag 1
    // for games 12 and 3.
    for (double game : {2.0, 8.0, 39.0, 12.0, 3.0}) {
        openHelp(game);
        bool offered = game == 2 || game == 8 || game == 39;
        EXPECT_EQ(visible("mcLang"), offered) << game;
        EXPECT_EQ(frameOf("mcLang"), Chooser::kClosed) << game;
        EXPECT_EQ(frameOf("mcLang.flags"), 1) << game;
    }
    // The flag is on the help screen's header, clear of its buttons.
    openHelp(2);
    player.press("mcLang.flags");
    EXPECT_EQ(frameOf("mcLang"), Chooser::kList);
}

TEST_F(LanguageChooser, ChoosingGreekStoresItClosesTheListAndShowsItsFlag) {
    bootToMenu();
    openHelp(8);
    player.press("mcLang.flags");
    ASSERT_EQ(frameOf("mcLang"), Chooser::kList);
    EXPECT_EQ(frameOf("mcLang.btn1"), Chooser::kLanguageChosen);
    EXPECT_EQ(frameOf("mcLang.btn19"), Chooser::kLanguageOff);
    // The fixture counts writes per store, so choosing Greek must add exactly one write of the
    // language store.
    int before = writes["language"];
    player.press("mcLang.btn19");
    EXPECT_EQ(stored().toNumber(), 19);
    EXPECT_EQ(onDiskValue("language", "currentLang").toNumber(), 19);
    EXPECT_EQ(writes["language"], before + 1);
    EXPECT_EQ(frameOf("mcLang"), Chooser::kClosed);
    EXPECT_EQ(frameOf("mcLang.flags"), 19);
    // Opened again, the list marks the new choice.
    player.press("mcLang.flags");
    EXPECT_EQ(frameOf("mcLang.btn19"), Chooser::kLanguageChosen);
    EXPECT_EQ(frameOf("mcLang.btn1"), Chooser::kLanguageOff);
    EXPECT_EQ(std::dynamic_pointer_cast<lark::LanguageChooser>(root->clip("mcLang"))->currentLang, 19);
}

TEST_F(LanguageChooser, EveryLanguageCanBeChosenAndSurvivesAKill) {
    bootToMenu();
    openHelp(39);
    // Every language number from 1 to 22 is chosen in turn, and each choice must reach the disk
    // and the flag. Language 16 is then the one left for the restart.
    for (int n = 1; n <= 22; ++n) {
        player.press("mcLang.flags");
        player.press("mcLang.btn" + std::to_string(n));
        EXPECT_EQ(onDiskValue("language", "currentLang").toNumber(), n);
        EXPECT_EQ(frameOf("mcLang.flags"), n);
    }
    player.press("mcLang.flags");
    player.press("mcLang.btn16");
    restartAfterKill();
    EXPECT_EQ(stored().toNumber(), 16);
    openHelp(2);
    EXPECT_EQ(frameOf("mcLang.flags"), 16);
}

// Language 4 is seeded, so leaving by exit must keep 4 and add no write.
TEST_F(LanguageChooser, LeavingTheListByItsExitKeepsTheStore) {
    bootToMenu({{"language", R"({"currentLang": 4})"}});
    openHelp(2);
    EXPECT_EQ(frameOf("mcLang.flags"), 4);
    player.press("mcLang.flags");
    EXPECT_EQ(frameOf("mcLang.btn4"), Chooser::kLanguageChosen);
    int before = writes["language"];
    player.press("mcLang.btnExit");
    EXPECT_EQ(frameOf("mcLang"), Chooser::kClosed);
    EXPECT_EQ(frameOf("mcLang.flags"), 4);
    EXPECT_EQ(stored().toNumber(), 4);
    EXPECT_EQ(writes["language"], before);
}

TEST_F(LanguageChooser, ALanguageChosenInTheSettingsShowsOnTheNextHelpScreen) {
    bootToMenu();
    // The settings panel's language buttons set the same store the chooser reads.
    root->clip("mcPrivacy")->gotoAndStop(Value("settings"));
    player.press("mcPrivacy.btn11");
    openHelp(39);
    EXPECT_EQ(frameOf("mcLang.flags"), 11);
}

// The help frame calls initFlag on a chooser it has just placed, before the chooser's own frame 1 has run;
// the flag must show and open the list from that call alone.
TEST_F(LanguageChooser, InitFlagSetsUpTheClosedPageByItself) {
    // The chooser is created bare from its symbol, with its frame script still pending, so only
    // initFlag can have set it up. The string "12" is accepted as language 12.
    bootToMenu();
    auto chooser =
        std::dynamic_pointer_cast<lark::LanguageChooser>(rt::SymbolRegistry::instance().create("lang_Symbol2_284"));
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->frameScriptPending());
    auto flags = chooser->child<rt::MovieClip>("flags");
    ASSERT_NE(flags, nullptr);
    chooser->call("initFlag", {Value("12")});
    EXPECT_EQ(flags->currentFrame(), 12);
    EXPECT_FALSE(chooser->isPlaying());
    // The press bubbles from the flag, the way a real click reaches the chooser's listener.
    rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN, true);
    flags->dispatchEvent(press);
    EXPECT_EQ(chooser->currentFrame(), Chooser::kList);

    // What is no language number shows language 1.
    chooser->gotoAndStop(Value(Chooser::kClosed));
    // Undefined, 0, 23 (one past the last language), 2.5 and a language name all show language 1.
    // The flag is moved to 5 before each call, so the reset is visible.
    for (Value bad : {Value(), Value(0), Value(23), Value(2.5), Value("Greek")}) {
        chooser->child<rt::MovieClip>("flags")->gotoAndStop(Value(5));
        chooser->initFlag(bad);
        EXPECT_EQ(chooser->child<rt::MovieClip>("flags")->currentFrame(), 1) << rt::toJson(bad);
    }
}

}  // namespace
}  // namespace lark::test
