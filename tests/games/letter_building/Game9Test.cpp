// Game 9, WORD FLOOD: the field filling from the 35th place on, words and their value, the drop interval
// shrinking to 790 ms, the full field ending the game, pausing, the end panel, a challenge stopping the game
// and leaving it.
#include "games/letter_building/WordFloodEndPanel.h"
#include "games/letter_building/WordFloodGame.h"
#include "tests/games/letter_building/LetterBuildingFixture.h"

namespace lark::test {
namespace {

class Game9 : public LetterBuildingFixture {
protected:
    std::shared_ptr<WordFloodGame> game() const { return std::dynamic_pointer_cast<WordFloodGame>(player.find("g9")); }
    // Either way two frames are played, so the game's first-frame scripts have run before the test
    // looks at it.
    void start(bool fromMenu = false) {
        if (fromMenu) enterFromMenu(9);
        else enter(9);
        ASSERT_TRUE(game());
        player.frames(2);
    }
    // The tiles on the field, in creation order.
    std::vector<rt::MovieClipPtr> live() const {
        std::vector<rt::MovieClipPtr> out;
        // a_l also keeps tiles that have left the field, so only those that still have a parent
        // are returned, in a_l's order.
        for (const auto& t : game()->a_l)
            if (t->parent()) out.push_back(t);
        return out;
    }
    // Letters on the first tiles on the field.
    void lay(const std::string& letters) {
        // The shown text, the "letter" property and the "point" property are all set, so that what
        // is seen, what is spelt and what is scored agree.
        const auto tiles = live();
        ASSERT_GE(tiles.size(), letters.size());
        for (std::size_t i = 0; i < letters.size(); ++i) {
            auto t = tiles[i];
            const std::string l = letters.substr(i, 1);
            t->child<rt::TextField>("tf_letter")->setText(l);
            t->set("letter", rt::Value(l));
            t->set("point", rt::Value(TypedLettersGame::getPointsen(l)));
        }
    }
    void pressTile(std::size_t i) { pressOn(live()[i]); }
    void pressOn(const rt::DisplayObjectPtr& d) {
        // The press lands 26 by 26 inside the clip, turned into stage coordinates, so hit testing
        // finds the tile wherever it lies on the field.
        auto p = d->localToGlobal({26, 26});
        player.pressAt(p.x, p.y);
    }
};

TEST_F(Game9, NineTilesWhenThe35thPlaceRegistersThenOneADrop) {
    start(true);
    // After the 35th place registers, the field holds nine tiles and drops every 1600 ms; 1650 ms
    // later a tenth tile has dropped.
    EXPECT_EQ(game()->count, 35);
    EXPECT_EQ(game()->a_l.size(), 9u);
    EXPECT_TRUE(game()->tm->running());
    EXPECT_DOUBLE_EQ(game()->tm->delay(), 1600);
    player.wait(1650);
    EXPECT_EQ(game()->a_l.size(), 10u);
}

TEST_F(Game9, WordsScoreTheLastLetterTwiceAndSpeedUpTheDrops) {
    start(true);
    lay("CATSEROIN");
    pressTile(0);
    pressTile(1);
    pressTile(2);
    EXPECT_EQ(game()->tf_word()->text(), "CAT");
    // +23 is the value of C, A, T with the laid points, the same sum the last test checks.
    EXPECT_EQ(game()->tf_current()->text(), "+23");
    EXPECT_EQ(game()->btnSubmit()->currentFrame(), TypedLettersGame::kWord);
    const auto before = game()->a_l.size();
    player.press("g9.btnSubmit");
    EXPECT_DOUBLE_EQ(game()->score, 23);
    EXPECT_EQ(game()->tf_score()->text(), "23");
    EXPECT_EQ(game()->tf_points()->text(), "+23");
    // 1600 - 15 = 1585: each accepted word shortens the drop interval by 15 ms and drops one tile
    // at once.
    EXPECT_DOUBLE_EQ(game()->tm->delay(), 1585);
    EXPECT_EQ(game()->a_l.size(), before + 1);  // one drop at once
    // The +23 notice is cleared again within 520 ms.
    player.wait(520);
    EXPECT_EQ(game()->tf_points()->text(), "");
    // More tiles fall meanwhile; the letters are then laid again on the first nine tiles still on
    // the field.
    player.wait(3500);
    lay("CATSEROIN");
    for (std::size_t i : {3u, 4u, 5u}) pressTile(i);  // SER
    player.press("g9.btnErase");
    EXPECT_EQ(game()->word, "");
    for (std::size_t i : {6u, 7u, 8u}) pressTile(i);  // OIN
    player.press("g9.btnSubmit");  // not a word: clears
    EXPECT_EQ(game()->word, "");
    EXPECT_DOUBLE_EQ(game()->score, 23);
}

TEST_F(Game9, TheDelayStopsAt790) {
    start();
    // 805 - 15 lands exactly on 790; a word made at 790 leaves the delay as it is, so the interval
    // never goes below 790.
    for (double from : {1600.0, 805.0, 790.0}) {
        game()->tm->setDelay(from);
        lay("CAT");
        for (std::size_t i : {0u, 1u, 2u}) pressTile(i);
        ASSERT_EQ(game()->word, "CAT");
        player.press("g9.btnSubmit");
        EXPECT_DOUBLE_EQ(game()->tm->delay(), from > 800 ? from - 15 : from);
    }
}

TEST_F(Game9, TappingAChosenTileClearsTheWordAndTheEleventhTapIsIgnored) {
    start();
    // Three more drops at 1600 ms each give at least twelve tiles: enough for eleven presses plus
    // the one pressed again.
    player.wait(1700 * 3);
    lay("ABCDEFGHIJKL");
    for (std::size_t i = 0; i < 11; ++i) pressTile(i);
    // The word holds at most ten letters, so the eleventh press adds nothing.
    EXPECT_EQ(game()->word, "ABCDEFGHIJ");
    // Pressing a tile that is already in the word clears the word, and every chosen tile's alpha
    // goes back to 1.
    pressTile(3);
    EXPECT_EQ(game()->word, "");
    for (std::size_t i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(game()->a_l[i]->alpha(), 1);
}

TEST_F(Game9, AFullFieldEndsTheGameAndBooksTheScore) {
    start();
    lay("CAT");
    for (std::size_t i : {0u, 1u, 2u}) pressTile(i);
    player.press("g9.btnSubmit");
    // Kept, because game() looks the clip up by "g9" and finds nothing once the root has moved on
    // to "over".
    auto kept = game();
    // A minute with no more words fills the field; the end empties the clip, stops its timer and
    // books the 23.
    player.wait(60000);
    EXPECT_TRUE(kept->end);
    EXPECT_EQ(kept->numChildren(), 0);
    EXPECT_FALSE(kept->tm->running());
    expectBooked(9, 23);
}

TEST_F(Game9, PauseHidesTheLettersAndLosesTheDrops) {
    start();
    const auto tiles = game()->a_l.size();
    player.press("g9.btnPause");
    EXPECT_TRUE(game()->paused);
    EXPECT_EQ(game()->btnPause()->currentFrame(), WordFloodGame::kActive);
    EXPECT_EQ(game()->tf_points()->text(), "PAUSED");
    EXPECT_DOUBLE_EQ(game()->btnSubmit()->x(), WordFloodGame::kOutOfSight);
    EXPECT_FALSE(game()->a_l[0]->visible());
    // Drops that fall due during the pause are not queued: five seconds later the count is
    // unchanged.
    player.wait(5000);
    EXPECT_EQ(game()->a_l.size(), tiles);
    player.press("g9.btnPause");
    EXPECT_FALSE(game()->paused);
    EXPECT_TRUE(game()->a_l[0]->visible());
    EXPECT_EQ(game()->tf_points()->text(), "");
    // On resume the submit button goes back to the x stored in its posX property.
    EXPECT_DOUBLE_EQ(game()->btnSubmit()->x(), game()->btnSubmit()->get("posX").toNumber());
}

TEST_F(Game9, TheEndPanelOpensOnlyThroughShowDialog) {
    start();
    auto panel = std::dynamic_pointer_cast<WordFloodEndPanel>(game()->mcEnd());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->currentFrame(), WordFloodEndPanel::kRest);
    // No after the pause button had paused the game: still paused.
    player.press("g9.btnPause");
    game()->showDialog();
    EXPECT_EQ(panel->currentFrame(), WordFloodEndPanel::kDialog);
    player.press("g9.mcEnd.btnNo");
    EXPECT_TRUE(game()->paused);
    EXPECT_EQ(panel->currentFrame(), WordFloodEndPanel::kRest);
    player.press("g9.btnPause");
    // No otherwise lets the game run on; More does nothing; Menu leaves without booking.
    game()->showDialog();
    player.press("g9.mcEnd.btnMore");
    EXPECT_EQ(panel->currentFrame(), WordFloodEndPanel::kDialog);
    player.press("g9.mcEnd.btnNo");
    EXPECT_FALSE(game()->paused);
    game()->showDialog();
    // The history length is read before Menu, so that leaving through Menu can be shown to add no
    // entry.
    const auto history = progressLength(9);
    player.press("g9.mcEnd.btnMenu");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(progressLength(9), history);
}

TEST_F(Game9, YesInTheEndPanelBooksTheScore) {
    start();
    lay("CAT");
    for (std::size_t i : {0u, 1u, 2u}) pressTile(i);
    player.press("g9.btnSubmit");
    game()->showDialog();
    player.press("g9.mcEnd.btnYes");
    expectBooked(9, 23);
}

TEST_F(Game9, AChallengeStopsTheDrops) {
    bootToMenu();
    root->startChallenge(rt::Value(9), rt::Value(50), rt::Value(9002), rt::Value(10));
    ASSERT_EQ(root->currentLabel(), "g9");
    player.frames(2);
    auto kept = game();
    lay("CATS");
    for (std::size_t i : {0u, 1u, 2u, 3u}) pressTile(i);
    player.press("g9.btnSubmit");
    player.wait(2000);
    lay("CATS");
    for (std::size_t i : {0u, 1u, 2u, 3u}) pressTile(i);
    player.press("g9.btnSubmit");
    ASSERT_GE(kept->score, 50);
    // This gives the challenge time to notice the score; the game's timer is then stopped and the
    // root is back on the menu.
    player.wait(600);
    EXPECT_FALSE(kept->tm->running());
    EXPECT_EQ(root->currentLabel(), "menu");
}

TEST_F(Game9, ExitBooksTheScoreAndLeavingStopsTheTimers) {
    start();
    auto kept = game();
    player.press("g9.btnExit");
    // Exit books the score as it stands, here 0.
    expectBooked(9, 0);
    EXPECT_FALSE(kept->tm->running());
}

TEST(WordFloodValue, TheLastLetterCountsTwice) {
    EXPECT_DOUBLE_EQ(WordFloodGame::valueOf({8, 2, 2}), 23);  // C, A, T
    // Swapping C and T raises the total by 6, that is 8 - 2, because the last letter, now C, is
    // counted twice; an empty word is worth 0.
    EXPECT_DOUBLE_EQ(WordFloodGame::valueOf({2, 2, 8}), 29);  // T, A, C
    EXPECT_DOUBLE_EQ(WordFloodGame::valueOf({}), 0);
}

}  // namespace
}  // namespace lark::test
