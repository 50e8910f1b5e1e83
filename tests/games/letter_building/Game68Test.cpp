// Game 68, WORDER: words from the menu to the result screen, the word value, the bonuses, the clearing switch
// kept for the next game, the clock running out, quitting, relax mode and leaving the game.
#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/WorderGame.h"
#include "tests/games/letter_building/WordBuilderFixture.h"

namespace lark::test {
namespace {

class Game68 : public WordBuilderFixture {
protected:
    void SetUp() override {
        WordBuilderFixture::SetUp();
        path = "game";
    }
    std::shared_ptr<WorderGame> game() const { return std::dynamic_pointer_cast<WorderGame>(board()); }
    void start(bool relax = false, bool fromMenu = false) {
        if (fromMenu) enterFromMenu(68, relax);
        else enter(68, relax);
        ASSERT_TRUE(game());
        lay("STARELIN");
    }
    double value(const std::string& w) const {
        double sum = 0;
        for (char c : w) sum += WordBuilderGame::getPoints(std::string(1, c));
        return sum + static_cast<double>(w.size() * w.size());
    }
};

TEST_F(Game68, WordsFromTheMenuAreBookedWithTheirValue) {
    start(false, true);
    EXPECT_EQ(game()->tf_limit()->text(), "02:01");
    EXPECT_FALSE(root->getChildByName("btnMute")->visible());
    spell("TEA");
    EXPECT_EQ(game()->tf_current()->text(), "+14");
    EXPECT_DOUBLE_EQ(tickAlpha(), 1);
    tick();
    EXPECT_DOUBLE_EQ(game()->score, 14);
    EXPECT_EQ(game()->tf_found()->text(), "1");
    // Cleared after booking (the clearing switch is on by default).
    EXPECT_EQ(game()->word, "");
    EXPECT_DOUBLE_EQ(tickAlpha(), WorderGame::kDim);
    // The same word again: the found notice plays and the tick stays dim.
    spell("TEA");
    EXPECT_EQ(game()->mcStart()->currentLabel(), "found");
    EXPECT_DOUBLE_EQ(tickAlpha(), WorderGame::kDim);
    tick();
    EXPECT_DOUBLE_EQ(game()->score, 14);
    player.press("game.btnErase");
    player.wait(200);
    spell("STAR");
    tick();
    EXPECT_DOUBLE_EQ(game()->score, 14 + value("STAR"));
    player.press("game.btnQuit");
    expectBooked(68, 14 + value("STAR"));
    // The mute button comes back once the board's own clip has played.
    EXPECT_TRUE(root->getChildByName("btnMute")->visible());
}

TEST_F(Game68, ShortWordsAndTakingTilesOut) {
    start();
    spell("ST");
    EXPECT_DOUBLE_EQ(tickAlpha(), WorderGame::kDim);
    player.press("game.btnErase");
    player.wait(200);
    // Taking the second of five tiles out slides the rest one slot towards the start.
    spell("TALES");
    auto second = game()->poradi[1];
    const double x3 = game()->poradi[2]->x();
    player.press("game." + second->name());
    player.wait(300);
    EXPECT_EQ(game()->word, "TLES");
    EXPECT_DOUBLE_EQ(game()->poradi[1]->x(), game()->slot(2)->x());
    EXPECT_NE(game()->poradi[1]->x(), x3);
    EXPECT_TRUE(WordBuilderGame::inRow(*second));
}

TEST_F(Game68, BonusesForLengthAllTilesAndTheFifthWord) {
    start();
    spell("LATRINES");
    tick();
    // 8 letters (text shown) and every tile used (points only, as the first notice is still up).
    EXPECT_DOUBLE_EQ(game()->score, value("LATRINES") + 300 + 75);
    EXPECT_EQ(game()->bonuses.size(), 1u);
    EXPECT_EQ(game()->bonuses[0]->child<rt::TextField>("tf_bonus")->text(), "8 LETTERS +300");
    EXPECT_EQ(game()->mcExtra()->currentFrame() > 1, true);
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(game()->tile(i)->getChildByName("mcUsed")->visible());
    player.wait(900);
    EXPECT_DOUBLE_EQ(game()->allowNextBonus, 0);
    EXPECT_EQ(game()->bonuses[0]->parent(), nullptr);

    double before = game()->score;
    for (const char* w : {"STAR", "LINE", "NEST"}) {
        spell(w);
        tick();
        player.wait(900);
    }
    before = game()->score;
    spell("STALE");
    tick();
    // The fifth word and a five-letter word: 50 with its text, 75 as the effect.
    EXPECT_DOUBLE_EQ(game()->score, before + value("STALE") + 50 + 75);
    EXPECT_EQ(game()->bonuses.back()->child<rt::TextField>("tf_bonus")->text(), "5 WORDS BONUS +50");
}

TEST_F(Game68, EveryTileAsAFirstLetterEarnsTheFirstLettersBonus) {
    start();
    const std::vector<std::string> words{"STAR", "TEAR", "ARTS", "RATS", "EARL", "LINE", "INLET", "NEST"};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const double before = game()->score;
        spell(words[i]);
        tick();
        player.wait(900);
        if (i + 1 < words.size()) {
            EXPECT_DOUBLE_EQ(game()->tile(static_cast<int>(i) + 1)->get("firstLetter").toNumber(), 1) << words[i];
        } else {
            EXPECT_GE(game()->score - before, value(words[i]) + 150);
            for (int t = 1; t <= 8; ++t) EXPECT_DOUBLE_EQ(game()->tile(t)->get("firstLetter").toNumber(), 0);
        }
    }
}

TEST_F(Game68, TheClearingSwitchKeepsTheWordAndCarriesOverToTheNextGame) {
    start();
    player.press("game.btnClear");
    EXPECT_EQ(game()->btnClear()->currentFrame(), WorderGame::kKeeping);
    EXPECT_EQ(onDisk("worder").get("clearing").toNumber(), 2);
    spell("STAR");
    tick();
    EXPECT_EQ(game()->word, "STAR");
    EXPECT_DOUBLE_EQ(tickAlpha(), WorderGame::kDim);
    // A longer valid word made from it can be booked.
    spell("E");
    EXPECT_EQ(game()->word, "STARE");
    EXPECT_DOUBLE_EQ(tickAlpha(), 1);
    player.press("game.btnQuit");
    root->playFromSaved(rt::Value(68));
    EXPECT_EQ(game()->btnClear()->currentFrame(), WorderGame::kKeeping);
}

TEST_F(Game68, TheClockRunsOutAfter121Seconds) {
    start();
    spell("STAR");
    tick();
    player.wait(116000);
    EXPECT_EQ(root->currentLabel(), "g68");
    player.wait(6000);
    expectBooked(68, value("STAR"));
}

TEST_F(Game68, RelaxModeHidesTheClockAndOnlyQuittingEnds) {
    start(true);
    EXPECT_DOUBLE_EQ(game()->tf_limit()->y(), 3000);
    player.wait(200000);
    EXPECT_EQ(root->currentLabel(), "g68");
    spell("STAR");
    tick();
    player.press("game.btnQuit");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_DOUBLE_EQ(best(68), 0);
}

TEST_F(Game68, LeavingTheFrameStopsTheClock) {
    start();
    auto kept = game();
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_FALSE(kept->tm->running());
}

TEST(WordBuilderClock, ClockText) {
    EXPECT_EQ(LetterGameClips::clockText(121), "02:01");
    EXPECT_EQ(LetterGameClips::clockText(5), "00:05");
    EXPECT_EQ(LetterGameClips::clockText(3725), "01:02:05");
    EXPECT_EQ(LetterGameClips::clockText(150), "02:30");
    EXPECT_EQ(LetterGameClips::clockText(0), "00:00");
}

TEST(WorderBonus, TableOfKinds) {
    const std::vector<std::pair<double, std::string>> expected{
        {50, "5 WORDS BONUS +50"}, {300, "8 LETTERS +300"}, {200, "7 LETTERS +200"}, {75, "ALL USED +75"},
        {100, "6 LETTERS +100"},   {150, "FIRST LETTERS +150"}, {75, "5 LETTERS +75"}};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(WorderGame::bonusOf(k), expected[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_EQ(WorderGame::bonusOf(0).second, "");
    EXPECT_EQ(WorderGame::bonusOf(8).second, "");
}

}  // namespace
}  // namespace lark::test
