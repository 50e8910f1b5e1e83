// Game 10, WORD MANIA: levels of 25 tiles completed with the seconds-left bonus, colour combos, used and
// used-up tiles, repeated words, refreshes, the pause overlay, the level banner, the clock ending the game,
// relax mode and the way out to the menu.
#include <cmath>

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/WordManiaGame.h"
#include "games/letter_building/WordManiaPausePanel.h"
#include "tests/games/letter_building/LetterBuildingFixture.h"

namespace lark::test {
namespace {

class Game10 : public LetterBuildingFixture {
protected:
    // Looks "game" up on every call, so each call sees the clip now on stage; the cast gives null
    // if it is missing or of another type.
    std::shared_ptr<WordManiaGame> game() const { return std::dynamic_pointer_cast<WordManiaGame>(player.find("game")); }
    void start(bool relax = false, bool fromMenu = false) {
        if (fromMenu) enterFromMenu(10, relax);
        else enter(10, relax);
        ASSERT_TRUE(game());
        // Two frames let the level lay out its 25 tiles before they are counted.
        player.frames(2);
        ASSERT_EQ(game()->letters.size(), 25u);
    }
    // Letters (row by row) and colours (1 to 4) on the level's tiles.
    void lay(const std::string& letters, const std::vector<int>& colours = {}) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            auto t = game()->letters[i];
            const std::string l = letters.substr(i, 1);
            t->child<rt::TextField>("tf_letter")->setText(l);
            t->set("letter", rt::Value(l));
            t->set("point", rt::Value(TypedLettersGame::getPointsen(l)));
            if (i < colours.size()) t->child<rt::MovieClip>("bc")->gotoAndStop(rt::Value(colours[i]));
        }
    }
    void tap(std::size_t i) {
        // Presses at the tile's origin in stage coordinates, so the tap goes through the player's
        // hit testing like a real press.
        auto p = game()->letters[i]->localToGlobal({0, 0});
        player.pressAt(p.x, p.y);
    }
    void tapAll(std::initializer_list<std::size_t> tiles) {
        for (auto i : tiles) tap(i);
    }
    // Five words of five tiles: the rows of the level.
    static constexpr const char* kRows = "STAREHEARTRATESASTERTARES";
    // Sums getPointsen letter by letter: a word's plain points, with no combo.
    static double points(const std::string& w) {
        double s = 0;
        for (char c : w) s += TypedLettersGame::getPointsen(std::string(1, c));
        return s;
    }
};

TEST_F(Game10, ALevelOfTwentyFiveTilesThenTheNextWithItsBonus) {
    start(false, true);
    // The colours run 1 to 4 over and over, so each row gets some combo; the expected total takes
    // whatever tf_current shows, combo included.
    lay(kRows, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1});
    double expected = 0;
    for (std::size_t row = 0; row < 5; ++row) {
        const std::string w = std::string(kRows).substr(row * 5, 5);
        for (std::size_t i = 0; i < 5; ++i) tap(row * 5 + i);
        ASSERT_EQ(game()->word, w);
        ASSERT_EQ(game()->btnSubmit()->currentFrame(), TypedLettersGame::kWord) << w;
        // tf_current reads like "+36", so substr(1) drops the plus sign before parsing.
        expected += std::stod(game()->tf_current()->text().substr(1));
        player.press("game.btnSubmit");
    }
    // The fifth word used the 25th tile: the seconds left score ten each and level 2 starts.
    EXPECT_DOUBLE_EQ(game()->level, 2);
    EXPECT_EQ(game()->letters.size(), 25u);
    EXPECT_DOUBLE_EQ(game()->limit, 120);
    // Whatever the score holds beyond the five words' points is the level bonus, which must be a
    // whole multiple of ten.
    const double bonus = game()->score - expected;
    EXPECT_GT(bonus, 0);
    EXPECT_DOUBLE_EQ(std::fmod(bonus, 10), 0);
    EXPECT_EQ(game()->tf_score()->text(), LetterGameClips::number(game()->score));
    EXPECT_EQ(game()->tf_level()->text(), "LEVEL: 2");
    EXPECT_EQ(game()->tf_count()->text(), "WORDS: 5");
    // The mcLevel banner is filled only after the frames that follow the level change.
    player.frames(2);
    EXPECT_EQ(player.read("game.mcLevel.tf_level.text").toString(), "LEVEL 2");
    EXPECT_EQ(player.read("game.mcLevel.tf_limit.text").toString(), "120 SECONDS");
    const double booked = game()->score;
    player.press("game.btnEnd");
    expectBooked(10, booked);
}

TEST_F(Game10, TheComboCountsTilesOfTheFirstTilesColour) {
    start();
    // The combo counts typed tiles that share the first tile's colour: three tiles of colour 2
    // give 3X, and erasing one gives 2X.
    lay("TTC", {2, 2, 2});
    tapAll({0, 1, 2});
    EXPECT_EQ(game()->tf_current()->text(), "+36");
    EXPECT_EQ(game()->tf_combo()->text(), "3X COMBO");
    player.press("game.btnBack");
    EXPECT_EQ(game()->tf_combo()->text(), "2X COMBO");
    EXPECT_EQ(game()->tf_current()->text(), "+8");
    player.press("game.btnBack2");
    // With colours 2, 3 and 2 the count is still 2, so a tile of another colour in between breaks
    // no count; the two colour-2 tiles need not be adjacent.
    lay("TTC", {2, 3, 2});
    tapAll({0, 1, 2});
    EXPECT_EQ(game()->tf_current()->text(), "+24");
    EXPECT_EQ(game()->tf_combo()->text(), "2X COMBO");
    // The typed letters take their tiles' colours, and keep them when one goes.
    auto tf = game()->tf_word();
    // getTextFormat(1, 2) is the second typed letter, which takes its tile's colour 3.
    EXPECT_EQ(tf->getTextFormat(0, 1).color.value_or(0), WordManiaGame::letterColour(2));
    EXPECT_EQ(tf->getTextFormat(1, 2).color.value_or(0), WordManiaGame::letterColour(3));
    player.press("game.btnBack");
    EXPECT_EQ(tf->getTextFormat(1, 2).color.value_or(0), WordManiaGame::letterColour(3));
}

TEST_F(Game10, TilesAreUsedThenUsedUpAndWordsCannotRepeat) {
    start();
    // Two copies of CAT let the same word be built from other tiles.
    lay("CATCAT", {1, 2, 3, 1, 2, 3});
    tapAll({0, 1, 2});
    player.press("game.btnSubmit");
    auto c = game()->letters[0];
    // A tile used once shows the "dead" label with a white letter, and done counts 3 used tiles.
    EXPECT_EQ(c->child<rt::MovieClip>("bc")->currentLabel(), "dead");
    EXPECT_EQ(c->child<rt::TextField>("tf_letter")->textColor(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(game()->done, 3);
    // The same word again (other tiles): the button shows it was found and the press only clears.
    tapAll({3, 4, 5});
    EXPECT_EQ(game()->btnSubmit()->child<rt::MovieClip>("info")->currentFrame(), WordManiaGame::kInfoFound);
    const double score = game()->score;
    player.press("game.btnSubmit");
    EXPECT_DOUBLE_EQ(game()->score, score);
    EXPECT_EQ(game()->word, "");
    // A second word with the first tiles: they are used up, and later levels get two seconds less each.
    lay("CATS");
    tapAll({0, 1, 2, 3});
    player.press("game.btnSubmit");
    EXPECT_FALSE(game()->letters[0]->visible());
    EXPECT_DOUBLE_EQ(game()->origLimit, 120 - 3 * 2);
    EXPECT_DOUBLE_EQ(game()->done, 4);
}

TEST_F(Game10, AWordThatIsNoWordIsNotBooked) {
    start();
    lay("XQZ");
    tapAll({0, 1, 2});
    EXPECT_EQ(game()->btnSubmit()->currentFrame(), TypedLettersGame::kNoWord);
    // A non-word stays typed after the press and adds nothing to count.
    player.press("game.btnSubmit");
    EXPECT_DOUBLE_EQ(game()->count, 0);
    EXPECT_EQ(game()->word, "XQZ");
    // An empty word books nothing either.
    game()->eraseAll();
    game()->btnSubmit()->gotoAndStop(rt::Value(TypedLettersGame::kWord));
    game()->submitWord();
    EXPECT_DOUBLE_EQ(game()->count, 0);
}

TEST_F(Game10, TwoRefreshesOfFiveSecondsEach) {
    start();
    // Each refresh takes five seconds off limit, and after the second the button is hidden.
    player.press("game.btnRefresh");
    EXPECT_DOUBLE_EQ(game()->limit, 115);
    EXPECT_EQ(game()->tf_time()->text(), "115");
    EXPECT_EQ(player.read("game.btnRefresh.tf_count.text").toString(), "1X");
    player.press("game.btnRefresh");
    EXPECT_DOUBLE_EQ(game()->limit, 110);
    EXPECT_FALSE(game()->btnRefresh()->visible());
}

TEST_F(Game10, ARefreshThatEmptiesTheClockEndsTheGameAtOnce) {
    start();
    // After 116 s the clock shows 4; a refresh needs five, so it ends the game on the spot and
    // books the 0 found so far.
    player.wait(116000);
    ASSERT_DOUBLE_EQ(game()->limit, 4);
    player.press("game.btnRefresh");
    expectBooked(10, 0);
}

TEST_F(Game10, ThePauseOverlayHaltsTheClockAndOnePressResumes) {
    start();
    auto panel = std::dynamic_pointer_cast<WordManiaPausePanel>(game()->mcEnd());
    ASSERT_TRUE(panel);
    player.press("game.btnPause");
    EXPECT_EQ(panel->currentFrame(), WordManiaGame::kPanelPause);
    EXPECT_DOUBLE_EQ(game()->paused, 1);
    const double left = game()->limit;
    player.wait(5000);
    EXPECT_DOUBLE_EQ(game()->limit, left);
    // Any press on the panel resumes and removes the panel's pauseGame listener, so a later press
    // does not pause again.
    player.pressAt(200, 500);
    EXPECT_EQ(panel->currentFrame(), WordManiaGame::kPanelRest);
    EXPECT_DOUBLE_EQ(game()->paused, 0);
    EXPECT_FALSE(panel->hasListener(rt::MouseEvent::MOUSE_DOWN, panel.get(), &WordManiaPausePanel::pauseGame));
    player.wait(1000);
    EXPECT_DOUBLE_EQ(game()->limit, left - 1);
    // The end dialog: No goes back, Menu leaves without booking.
    game()->endGame();
    EXPECT_EQ(panel->currentFrame(), WordManiaGame::kPanelEnd);
    player.press("game.mcEnd.btnNo");
    EXPECT_DOUBLE_EQ(game()->paused, 0);
    game()->endGame();
    const auto history = progressLength(10);
    player.press("game.mcEnd.btnMenu");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(progressLength(10), history);
}

TEST_F(Game10, TheClockEndsTheGame) {
    start();
    // The colours 1, 2 and 3 all differ, so CAT books its plain points when the 120 s clock runs
    // out.
    lay("CAT", {1, 2, 3});
    tapAll({0, 1, 2});
    player.press("game.btnSubmit");
    player.wait(121000);
    expectBooked(10, points("CAT"));
}

TEST_F(Game10, RelaxModeHidesTheClockAndRefreshesNeverEndTheGame) {
    start(true);
    EXPECT_FALSE(game()->tf_time()->visible());
    EXPECT_FALSE(game()->tt()->visible());
    player.wait(130000);
    EXPECT_EQ(root->currentLabel(), "g10");
    // Relax mode lets a refresh drive limit below zero (3 - 5 = -2) without ending the game.
    game()->limit = 3;
    player.press("game.btnRefresh");
    EXPECT_EQ(root->currentLabel(), "g10");
    EXPECT_DOUBLE_EQ(game()->limit, -2);
}

TEST_F(Game10, ExitLeavesToTheMenuAndStopsTheClock) {
    start();
    // The game is kept in a local so its tm clock can still be checked after the frame change
    // takes it off stage.
    auto kept = game();
    auto clock = kept->tm;
    player.press("game.btnExit");
    player.frames(2);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_FALSE(clock->running());
}

// The tests above compare against letterColour; this test pins each frame's colour value.
TEST(WordManiaColours, TypedLetterColourByFrame) {
    EXPECT_EQ(WordManiaGame::letterColour(1), 0xFFCC00u);
    EXPECT_EQ(WordManiaGame::letterColour(2), 0xBBF900u);
    EXPECT_EQ(WordManiaGame::letterColour(3), 0x00CCFFu);
    EXPECT_EQ(WordManiaGame::letterColour(4), 0xFFFFFFu);
    EXPECT_EQ(WordManiaGame::letterColour(5), 0xFF0000u);
}

}  // namespace
}  // namespace lark::test
