// Games 94 and 95, words and cards: two classic levels with the card and time bonuses and the level dialog,
// the saved game and its resumption, the pause dialog, leaving to the menu, the time attack's one clock,
// the word check, the vowel deal, the joker and the saved pair read back safely.
#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/WordsAndCardsGame.h"
#include "runtime/store/Json.h"
#include "shared/letters/VowelRule.h"
#include "tests/games/letter_building/LetterBuildingFixture.h"

namespace lark::test {
namespace {

class Game94 : public LetterBuildingFixture {
protected:
    std::shared_ptr<WordsAndCardsGame> game() const {
        return std::dynamic_pointer_cast<WordsAndCardsGame>(player.find("game"));
    }
    // From the menu to the level frame (through the intro when no game is saved).
    void start(int which = 94, bool fromMenu = false) {
        if (fromMenu) enterFromMenu(94, false, "mcHelp.btn" + std::to_string(which));
        else enter(which);
        ASSERT_TRUE(game());
        player.wait(1500);
        ASSERT_EQ(game()->currentFrame(), WordsAndCardsGame::kGame);
    }
    // Letters and colours on the open cards of the first columns.
    void lay(const std::string& letters, const std::vector<int>& colours) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            auto card = game()->openCard(static_cast<int>(i) + 1);
            ASSERT_TRUE(card) << i;
            WordsAndCardsTable::setLetter(card, letters.substr(i, 1));
            WordsAndCardsTable::setColour(card, colours[i]);
        }
    }
    void tapColumns(int n) {
        for (int i = 1; i <= n; ++i) {
            auto card = game()->openCard(i);
            auto p = card->localToGlobal({23, 30});
            player.pressAt(p.x, p.y);
        }
    }
    // "CAT" on the first three columns, booked; 36 points.
    void bookCat() {
        lay("CAT", {1, 2, 3});
        tapColumns(3);
        ASSERT_DOUBLE_EQ(game()->mcSubmit()->alpha(), 1);
        player.press("game.mcSubmit");
        player.wait(600);
    }
    // Words until the first three columns are cleared (the level ends with the second).
    void clearThreeColumns() {
        const int words = static_cast<int>(game()->kolik) + 1;
        for (int w = 0; w < words; ++w) bookCat();
        player.wait(3000);  // the card bonus, then (classic) the time bonus
    }
};

TEST_F(Game94, TwoClassicLevelsWithTheirBonusesThenSaveAndResume) {
    start(94, true);
    EXPECT_EQ(player.read("game.mcLimit.tf.text").toString(), "02:30");
    EXPECT_DOUBLE_EQ(game()->kolik, 6);
    clearThreeColumns();
    // The card bonus counted the five untouched columns, seven rows of them; the time bonus the seconds left.
    EXPECT_TRUE(game()->mcDone()->visible());
    EXPECT_DOUBLE_EQ(game()->bonusPoints, 5 * 7 * 15);
    EXPECT_GT(game()->timeBonus, 0);
    const double level1 = 7 * 36 + game()->bonusPoints + game()->timeBonus;
    EXPECT_DOUBLE_EQ(game()->score, level1);
    EXPECT_EQ(player.read("game.mcDone.tf_level.text").toString(), "LEVEL 1");
    EXPECT_EQ(player.read("game.mcDone.tf_score.text").toString(), LetterGameClips::number(level1));
    // Saved and written out at once; the running score booked.
    EXPECT_EQ(rt::toJson(onDisk("vorizozururadSSss").get("saved1")), "[1," + LetterGameClips::number(level1) + "]");
    EXPECT_DOUBLE_EQ(best(94), level1);

    player.press("game.mcDone.btnNext");
    EXPECT_DOUBLE_EQ(game()->level, 2);
    EXPECT_DOUBLE_EQ(game()->kolik, 8);
    EXPECT_DOUBLE_EQ(game()->limit, 150);
    clearThreeColumns();
    EXPECT_TRUE(game()->mcDone()->visible());
    const double level2 = game()->score;
    EXPECT_EQ(rt::toJson(onDisk("vorizozururadSSss").get("saved1")), "[2," + LetterGameClips::number(level2) + "]");

    // Leaving from the level dialog books nothing more.
    const auto history = progressLength(94);
    player.press("game.mcDone.btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(progressLength(94), history);

    // The next start offers the saved game; resuming starts at level 3 with the saved score.
    root->playFromSaved(rt::Value(94));
    ASSERT_TRUE(game()->btnLoad()->visible());
    player.press("game.btnLoad");
    EXPECT_EQ(game()->currentFrame(), WordsAndCardsGame::kGame);
    EXPECT_DOUBLE_EQ(game()->level, 3);
    EXPECT_DOUBLE_EQ(game()->score, level2);
    EXPECT_DOUBLE_EQ(game()->kolik, 10);
    // New game forgets it.
    root->gotoAndStop(rt::Value("menu"));
    root->playFromSaved(rt::Value(94));
    player.press("game.btnNew");
    EXPECT_DOUBLE_EQ(game()->level, 1);
    EXPECT_EQ(rt::toJson(onDisk("vorizozururadSSss").get("saved1")), "[0,0]");
}

TEST_F(Game94, PauseStopsTheClockAndTheTableAndEndBooksTheScore) {
    start();
    bookCat();
    player.press("game.btnExit");
    EXPECT_TRUE(game()->mcDialog()->visible());
    const double left = game()->limit;
    player.wait(3000);
    EXPECT_DOUBLE_EQ(game()->limit, left);
    tapColumns(1);
    EXPECT_TRUE(game()->selected.empty());
    player.press("game.mcDialog.btnContinue");
    EXPECT_FALSE(game()->mcDialog()->visible());
    player.wait(1000);
    EXPECT_DOUBLE_EQ(game()->limit, left - 1);
    player.press("game.btnExit");
    player.press("game.mcDialog.btnEnd");
    expectBooked(94, 36);
}

TEST_F(Game94, TheLevelTitleDoesNotOpenTheTableUnderTheDialog) {
    enter(94);
    // Into the level, the title still showing.
    for (int i = 0; i < 200 && game()->currentFrame() != WordsAndCardsGame::kGame; ++i) player.frames(1);
    ASSERT_EQ(game()->currentFrame(), WordsAndCardsGame::kGame);
    ASSERT_EQ(game()->tf_current()->text(), "LEVEL 1");
    player.press("game.btnExit");
    player.wait(1200);
    EXPECT_FALSE(game()->allowPlay.toBoolean());
    const double left = game()->limit;
    player.wait(2000);
    EXPECT_DOUBLE_EQ(game()->limit, left);
}

TEST_F(Game94, ExitToTheMenuBooksNothing) {
    start();
    bookCat();
    const auto history = progressLength(94);
    player.press("game.btnExit");
    player.press("game.mcDialog.btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(progressLength(94), history);
    EXPECT_DOUBLE_EQ(best(94), 0);
}

TEST_F(Game94, TheClockRunsOutAndEndsTheGame) {
    start();
    bookCat();
    player.wait(151000);
    expectBooked(94, 36);
}

TEST_F(Game94, TimeAttackKeepsOneClockOverTheLevels) {
    start(95, true);
    EXPECT_DOUBLE_EQ(game()->gameMode, WordsAndCardsGame::kTimeAttack);
    EXPECT_EQ(player.read("game.mcLimit.tf.text").toString(), "02:00");
    clearThreeColumns();
    player.wait(1500);
    EXPECT_DOUBLE_EQ(game()->level, 2);
    EXPECT_FALSE(game()->mcDone()->visible());
    EXPECT_DOUBLE_EQ(game()->kolik, 6);
    EXPECT_LT(game()->limit, 120);
    EXPECT_DOUBLE_EQ(game()->timeBonus, 0);
    EXPECT_EQ(rt::toJson(onDisk("vorizozururadSSss").get("saved3")), "[0,0]");
    const double score = game()->score;
    player.wait(125000);
    expectBooked(95, score);
}

TEST_F(Game94, TheComboAndThePreview) {
    start();
    lay("TTC", {2, 2, 2});
    tapColumns(3);
    EXPECT_EQ(game()->tf()->text(), "TTC");
    EXPECT_DOUBLE_EQ(game()->comboCount, 3);
    EXPECT_DOUBLE_EQ(game()->wordValue(), 12 * 3 * 3);
    EXPECT_EQ(player.read("game.barva.tf.text").toString(), "3X");
    // Not a word: the button stays dim and does nothing.
    EXPECT_DOUBLE_EQ(game()->mcSubmit()->alpha(), 0.4);
    player.press("game.mcSubmit");
    EXPECT_DOUBLE_EQ(game()->score, 0);
    // Tapping a face-down card of a column acts on its open card: deselects it.
    auto below = game()->column(2)->getChildByName("tile3");
    auto p = below->localToGlobal({23, 30});
    player.pressAt(p.x, p.y);
    EXPECT_EQ(game()->tf()->text(), "TC");
    EXPECT_DOUBLE_EQ(game()->comboCount, 2);
}

TEST_F(Game94, TheWordCheck) {
    start();
    const auto& g = *game();
    struct Case {
        const char* word;
        bool ok;
    };
    for (const Case& c : std::vector<Case>{{"CAT", true}, {"cat", true}, {"aaa", false}, {"aaaa", true},
                                           {"bitchy", false}, {"arse", false}, {"parse", true}, {"ca", false},
                                           {"zzzzq", false}})
        EXPECT_EQ(g.checkWord(c.word), c.ok) << c.word;
}

TEST_F(Game94, TheVowelDealKeepsVowelsOnTheTable) {
    start();
    for (int round = 0; round < 40; ++round) {
        auto& g = *game();
        g.letters = {"B", "C", "D"};
        std::vector<std::shared_ptr<LetterStack>> turned;
        for (int i = 1; i <= 4; ++i) turned.push_back(g.openCard(i));
        g.dealVowels(turned);
        int vowels = 0;
        for (std::size_t j = 0; j < turned.size(); ++j) {
            const std::string l = WordsAndCardsTable::letterOf(turned[j]);
            if (j < 2) {
                EXPECT_TRUE(LetterGameClips::isPlainVowel(l)) << l;
            }
            if (j >= 3) {
                EXPECT_FALSE(VowelRule::isVowel(l)) << l;
            }
            vowels += VowelRule::isVowel(l);
        }
        EXPECT_TRUE(vowels == 2 || vowels == 3);
        EXPECT_EQ(g.letters.size(), 7u);
    }
}

TEST_F(Game94, TwoJokersThenTheButtonIsGone) {
    start();
    player.press("game.btnNew");
    EXPECT_EQ(game()->tf_current()->text(), "NEW CARDS!");
    player.wait(250);
    int vowels = 0;
    for (int i = 1; i <= 8; ++i) vowels += VowelRule::isVowel(WordsAndCardsTable::letterOf(game()->openCard(i)));
    EXPECT_TRUE(vowels == 2 || vowels == 3);
    player.press("game.btnNew");  // ignored while the joker turns
    EXPECT_DOUBLE_EQ(game()->jokers, 1);
    player.wait(800);
    EXPECT_EQ(player.read("game.btnNew.tf.text").toString(), "1X");
    player.press("game.btnNew");
    player.wait(800);
    EXPECT_DOUBLE_EQ(game()->jokers, 0);
    EXPECT_FALSE(game()->btnNew()->visible());
}

TEST_F(Game94, TimeBonusOfThirtySevenSeconds) {
    start();
    auto& g = *game();
    g.limit = 37;
    g.addTimeBonus();
    player.wait(500);
    EXPECT_DOUBLE_EQ(g.timeBonus, 120);
    EXPECT_EQ(player.read("game.mcLimit.tf.text").toString(), "00:00");
    EXPECT_TRUE(g.mcDone()->visible());
}

TEST(WordsAndCardsSave, SavedPairsAreReadSafely) {
    EXPECT_TRUE(WordsAndCardsGame::validSavedPair(rt::Value::newArray({rt::Value(3), rt::Value(120)})));
    EXPECT_TRUE(WordsAndCardsGame::validSavedPair(rt::Value::newArray({rt::Value(0), rt::Value(0)})));
    for (const rt::Value& bad : {rt::Value::newArray({rt::Value(1.5), rt::Value(10)}),
                                 rt::Value::newArray({rt::Value(100), rt::Value(10)}),
                                 rt::Value::newArray({rt::Value(-1), rt::Value(10)}),
                                 rt::Value::newArray({rt::Value(2), rt::Value(-1)}),
                                 rt::Value::newArray({rt::Value(2), rt::Value(NAN)}),
                                 rt::Value::newArray({rt::Value("2"), rt::Value(10)}),
                                 rt::Value::newArray({rt::Value(2)}), rt::Value("2,10"), rt::Value()})
        EXPECT_FALSE(WordsAndCardsGame::validSavedPair(bad)) << rt::toJson(bad);
}

TEST_F(Game94, ACorruptSavedPairOffersNothing) {
    writeStore("vorizozururadSSss", "{\"saved1\": [\"x\", 5], \"saved3\": [0, 0]}");
    start();
    EXPECT_DOUBLE_EQ(game()->level, 1);
    EXPECT_DOUBLE_EQ(game()->score, 0);
}

}  // namespace
}  // namespace lark::test
