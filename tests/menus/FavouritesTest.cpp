// The favourites panel: saving the game just played from the result screen, and starting a kept game from
// the menu without its help screen.
#include "menus/FavouritesPanel.h"
#include "runtime/display/TextField.h"
#include "tests/menus/MenuFixture.h"
#include "tests/support/Screenshot.h"

namespace lark::test {
namespace {

class Favourites : public MenuFixture {
public:
    // Boots with the leaderboard kept closed after a game (no automatic submission).
    void start(const std::string& slots = "") {
        std::map<std::string, std::string> stores{{"larkspoonpro", R"({"autoSubmit":2})"}};
        if (!slots.empty()) stores["slotss"] = slots;
        bootToMenu(stores);
    }
    // A game ends with `score` and the result screen shows.
    void finish(double game, double score) {
        root->gotoAndStop(rt::Value(128));
        root->gameMode = game;
        root->score = score;
        root->gotoAndStop(rt::Value("over"));
        ASSERT_EQ(root->currentLabel(), "over");
    }
    std::uint32_t colourOf(const std::string& path) {
        auto tf = std::dynamic_pointer_cast<rt::TextField>(player.find(path));
        return tf ? tf->textColor() : 0xdeadbeef;
    }
    rt::Value slotStore() { return rt::SharedObject::getLocal("slotss")->dataValue(); }
};

TEST_F(Favourites, ANewStoreHasSevenEmptySlotsAndTheMenuNoFavouritesButton) {
    start();
    EXPECT_FALSE(visible("btnFav"));
    EXPECT_FALSE(visible("mcSlots"));
    for (int i = 1; i <= 7; ++i) {
        std::string s = "mcSlots.s" + std::to_string(i);
        EXPECT_EQ(text(s + ".tf"), "EMPTY SLOT") << s;
        EXPECT_EQ(colourOf(s + ".tf"), FavouritesPanel::kEmptyColour) << s;
        EXPECT_EQ(frameOf(s + ".bc"), i) << s;
        EXPECT_EQ(player.read(s + ".gameMode").toNumber(), 0) << s;
    }
    EXPECT_EQ(onDiskText("slotss"), R"({"s1":0,"s2":0,"s3":0,"s4":0,"s5":0,"s6":0,"s7":0})");
}

TEST_F(Favourites, AnOlderStoreGetsOnlyTheTwoNewSlots) {
    start(R"({"s1":12,"s2":0,"s3":0,"s4":0,"s5":58})");
    EXPECT_EQ(onDiskText("slotss"), R"({"s1":12,"s2":0,"s3":0,"s4":0,"s5":58,"s6":0,"s7":0})");
    EXPECT_TRUE(visible("btnFav"));
    EXPECT_EQ(text("mcSlots.s1.tf"), "SPELLING CHECK");
    EXPECT_EQ(text("mcSlots.s5.tf"), "SPELLING FAST");
}

TEST_F(Favourites, TheResultScreenSavesOnceThenTheSlotsLaunch) {
    start();
    finish(13, 40);
    EXPECT_FALSE(visible("mcSlots"));
    player.press("btnAdd");
    ASSERT_TRUE(visible("mcSlots"));
    EXPECT_EQ(root->gameMode, 13);

    player.press("mcSlots.s3");
    EXPECT_EQ(slotStore().get("s3").toNumber(), 13);
    EXPECT_NE(onDiskText("slotss").find("\"s3\":13"), std::string::npos);
    EXPECT_EQ(text("mcSlots.s3.tf"), "SPELLING CHALLENGE");
    EXPECT_EQ(colourOf("mcSlots.s3.tf"), FavouritesPanel::kSavedColour);
    EXPECT_EQ(frameOf("mcSlots.info"), FavouritesPanel::kInfoSaved);
    EXPECT_FALSE(player.read("mcSlots.allowSave").toBoolean());

    // One save per showing: an empty slot now does nothing, a filled one starts its game.
    player.press("mcSlots.s5");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(slotStore().get("s5").toNumber(), 0);
    player.press("mcSlots.s3");
    EXPECT_EQ(root->currentLabel(), "g13");
    EXPECT_EQ(root->gameMode, 13);
}

TEST_F(Favourites, SavingOverAFilledSlotReplacesItsGame) {
    start(R"({"s1":12,"s2":0,"s3":0,"s4":0,"s5":0,"s6":0,"s7":0})");
    // A slot filled at set-up has the colour of a kept game, as a slot saved into has.
    EXPECT_EQ(colourOf("mcSlots.s1.tf"), FavouritesPanel::kSavedColour);
    finish(58, 10);
    player.press("btnAdd");
    player.press("mcSlots.s1");
    EXPECT_EQ(slotStore().get("s1").toNumber(), 58);
    EXPECT_EQ(text("mcSlots.s1.tf"), "SPELLING FAST");
}

TEST_F(Favourites, TheMenuPanelStartsKeptGamesWithoutTheHelpScreen) {
    start(R"({"s1":0,"s2":119,"s3":100,"s4":9999,"s5":-4,"s6":12.5,"s7":0})");
    ASSERT_TRUE(visible("btnFav"));
    player.press("btnFav");
    ASSERT_TRUE(visible("mcSlots"));
    EXPECT_EQ(frameOf("mcSlots.info"), FavouritesPanel::kInfoPlayMode);
    // A stored number that is no game shows as an empty slot, and like one does nothing.
    for (const char* s : {"s1", "s3", "s4", "s5", "s6"}) {
        const std::string slot = std::string("mcSlots.") + s;
        EXPECT_EQ(text(slot + ".tf"), "EMPTY SLOT") << s;
        EXPECT_EQ(colourOf(slot + ".tf"), FavouritesPanel::kEmptyColour) << s;
        player.press(slot);
        EXPECT_EQ(root->currentLabel(), "menu") << s;
    }
    EXPECT_EQ(slotStore().get("s1").toNumber(), 0);

    player.press("mcSlots.s2");
    EXPECT_EQ(root->currentLabel(), "g119");
    EXPECT_EQ(root->gameMode, 119);
}

TEST_F(Favourites, SlotsThatHoldNoGameLeaveTheFavouritesButtonHidden) {
    start(R"({"s1":9999,"s2":-4,"s3":100,"s4":0,"s5":0,"s6":0,"s7":0})");
    EXPECT_FALSE(visible("btnFav"));
}

// The slot rows are drawn in the light colours of the other panels, not near-black.
TEST_F(Favourites, TheSlotRowsAreLightCardsWithDarkTitles) {
    start(R"({"s1":12,"s2":0,"s3":0,"s4":0,"s5":0,"s6":0,"s7":0})");
    player.press("btnFav");
    ASSERT_TRUE(visible("mcSlots"));
    auto image = shootAndDecode(player, dir, "favourites.png");
    ASSERT_NE(image, nullptr);
    for (int n = 1; n <= 7; ++n) {
        // Inside the row, right of its title's text, clear of the stripe and the outline.
        rt::Rectangle b = player.require("mcSlots.s" + std::to_string(n))->getBounds(player.stage().get());
        std::uint32_t c = rgbAt(*image, static_cast<int>(b.x + b.width - 12), static_cast<int>(b.y + b.height / 2));
        EXPECT_GT(lightness(c), 200) << "slot " << n << std::hex << " colour " << c;
    }
}

TEST_F(Favourites, TheCloseButtonHidesThePanel) {
    start(R"({"s1":12,"s2":0,"s3":0,"s4":0,"s5":0,"s6":0,"s7":0})");
    player.press("btnFav");
    ASSERT_TRUE(visible("mcSlots"));
    player.press("mcSlots.btnExit");
    EXPECT_FALSE(visible("mcSlots"));
    EXPECT_EQ(root->currentLabel(), "menu");
}

}  // namespace
}  // namespace lark::test
