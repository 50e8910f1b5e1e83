// Game 44, the word cage, on the real document: the letter draw and points, the window over every button, a
// game of locked windows, clears and submitted words to the result screen, the score button's hint, the end
// dialog's gate, the challenge stop and leaving.
#include <algorithm>
#include <map>

#include "games/word_search/WordCageGame.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "shared/clips/Tlacitko.h"
#include "tests/games/word_search/WordSearchFixture.h"

namespace lark::test {
namespace {

TEST(WordCageRules, LettersAreDrawnByTheirFrequencyBands) {
    rt::Math::seedRandom(7);
    std::map<std::string, int> counts;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) ++counts[WordCageGame::getLetteren()];
    EXPECT_NEAR(counts["E"] / double(draws), 0.122, 0.004);
    EXPECT_NEAR(counts["T"] / double(draws), 0.0892, 0.004);
    EXPECT_NEAR(counts["J"] / double(draws), 0.001, 0.0004);
    EXPECT_NEAR(counts["Z"] / double(draws), 0.0008, 0.0004);
    EXPECT_EQ(counts.size(), 26u);
}

TEST(WordCageRules, PointsAndWordValues) {
    const std::map<std::string, double> points{{"E", 1}, {"T", 2}, {"A", 2}, {"O", 3}, {"I", 4}, {"N", 5},
                                               {"R", 6}, {"L", 7}, {"M", 8}, {"G", 9}, {"Q", 10}, {"Z", 10},
                                               {"e", 8}, {"", 8}, {"AB", 8}, {"É", 8}};
    for (const auto& [letter, p] : points) EXPECT_EQ(WordCageGame::getPointsen(letter), p) << letter;
    const double bonus[] = {0, 0, 0, 0, 20, 50, 90, 140, 200, 270};
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(WordCageGame::wordValue(10, n), 10 + bonus[n]) << n;
}

TEST(WordCageRules, WordsCountFromTheRightDictionaryAndLength) {
    EXPECT_TRUE(WordCageGame::isWord("GAME"));
    EXPECT_TRUE(WordCageGame::isWord("CAT"));     // words1: three letters are enough
    EXPECT_FALSE(WordCageGame::isWord("AT"));     // never two
    EXPECT_FALSE(WordCageGame::isWord("TSE"));    // not a word
    EXPECT_FALSE(WordCageGame::isWord(""));
    EXPECT_FALSE(WordCageGame::isWord("SUBMIT SCORE!"));
}

class Game44 : public WordSearchFixture {
protected:
    void enter() {
        enterGame(44);
        game = root->child<WordCageGame>("game");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->arr_letters.size(), 77u);
        player.wait(700);  // the input gate opens 600 ms after the set-up
        ASSERT_TRUE(game->allowed);
    }
    std::shared_ptr<Tlacitko> key(int c, int r) { return game->arr_letters.at(static_cast<std::size_t>(c * 11 + r)); }
    std::string keyPath(int c, int r) { return "game.holder.t" + std::to_string(c) + "_" + std::to_string(r); }
    void setLetter(int c, int r, const std::string& letter) {
        auto b = key(c, r);
        b->set("letter", rt::Value(letter));
        b->set("point", rt::Value(WordCageGame::getPointsen(letter)));
        b->tf_letter()->setText(letter);
    }
    // Letters of the block around button (1, 1): G A M / E H O / U S E, column by column.
    void setBlock() {
        const char* letters[3][3] = {{"G", "A", "M"}, {"E", "H", "O"}, {"U", "S", "E"}};
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) setLetter(c, r, letters[c][r]);
    }
    void tap(int c, int r) { player.press(keyPath(c, r)); }
    int state(int c, int r) { return key(c, r)->bc()->currentFrame(); }
    int lit() {
        int n = 0;
        for (const auto& b : game->arr_letters) n += b->bc()->currentFrame() == WordCageGame::kLit;
        return n;
    }
    void hover(const std::shared_ptr<Tlacitko>& b) {
        rt::MouseEvent e(rt::MouseEvent::MOUSE_OVER);
        e.currentTarget = b;
        game->rollMe(&e);
    }
    std::shared_ptr<WordCageGame> game;
};

// Exactly nine buttons meet the window wherever it stands, a removed button included, and the cage shows
// their letters column by column ("-" for the hidden and the removed ones).
TEST_F(Game44, TheWindowCoversNineButtonsAtEveryPosition) {
    enter();
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 11; ++r) {
            SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
            hover(key(c, r));
            EXPECT_EQ(lit(), 9);
            EXPECT_EQ(game->sablona()->x(), std::clamp(c * 50.0, 50.0, 280.0));
            EXPECT_EQ(game->sablona()->y(), std::clamp(r * 50.0, 50.0, 440.0));
            for (int n = 1; n <= 9; ++n) EXPECT_NE(text("game.cage.c" + std::to_string(n)), "");
            rt::MouseEvent out(rt::MouseEvent::MOUSE_OUT);
            out.currentTarget = key(c, r);
            game->rollMeOut(&out);
            EXPECT_EQ(lit(), 0);
            EXPECT_FALSE(visible("game.cage"));
        }
    }
    // The middle of column 3 shows "-"; a removed button still counts and shows "-".
    hover(key(3, 5));
    EXPECT_EQ(text("game.cage.c4"), "-");
    EXPECT_EQ(text("game.cage.c5"), "-");
    EXPECT_EQ(text("game.cage.c6"), "-");
    rt::MouseEvent out(rt::MouseEvent::MOUSE_OUT);
    out.currentTarget = key(3, 5);
    game->rollMeOut(&out);
    key(0, 0)->setScaleX(0);
    key(0, 0)->setScaleY(0);
    hover(key(0, 0));
    EXPECT_EQ(lit(), 9);
    EXPECT_EQ(text("game.cage.c1"), "-");
    // The cage stands above the pointed button, unclamped.
    EXPECT_EQ(game->cage()->x(), key(0, 0)->x() + game->holder()->x());
    EXPECT_EQ(game->cage()->y(), key(0, 0)->y() + game->holder()->y() - 15);
}

TEST_F(Game44, LockTakeClearAndSubmitWordsToTheResultScreen) {
    enter();
    setBlock();
    tap(1, 1);  // locks the window and takes no letter
    EXPECT_EQ(game->chosen, 1);
    EXPECT_EQ(text("game.tf_res"), "");
    EXPECT_EQ(key(5, 5)->alpha(), 0.5);
    for (auto [c, r] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}}) tap(c, r);
    EXPECT_EQ(text("game.tf_res"), "GAME");
    EXPECT_EQ(game->tempScore, 20 + 20);
    EXPECT_EQ(text("game.tf_tempscore"), "+40");
    EXPECT_EQ(text("game.holder.bonus.tf_bonus"), "+20");
    EXPECT_EQ(game->btnSubmit()->alpha(), 1);
    EXPECT_EQ(key(0, 0)->erase()->currentFrame(), 2);

    // A used letter clears the word but keeps the window.
    tap(0, 0);
    EXPECT_EQ(text("game.tf_res"), "");
    EXPECT_EQ(game->tempScore, 0);
    EXPECT_GT(game->chosen, 0);
    EXPECT_EQ(state(0, 0), WordCageGame::kLit);
    EXPECT_EQ(game->btnSubmit()->alpha(), 0.5);

    // A four-letter word: its letters leave play.
    for (auto [c, r] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}}) tap(c, r);
    player.press("game.btnSubmit");
    EXPECT_EQ(game->score, 40);
    EXPECT_EQ(text("game.tf_score"), "40");
    EXPECT_EQ(text("game.mcAdd.mc.tf_add"), "+40");
    EXPECT_EQ(game->chosen, 0);
    EXPECT_EQ(game->sablona()->x(), 3000);
    player.wait(600);
    EXPECT_EQ(key(0, 0)->scaleX(), 0);
    EXPECT_EQ(state(0, 0), WordCageGame::kUsed);

    // A five-letter word: its letters are renewed.
    tap(1, 1);
    EXPECT_EQ(text("game.cage.c1"), "-");
    for (auto [c, r] : {std::pair{1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}) tap(c, r);
    EXPECT_EQ(text("game.tf_res"), "HOUSE");
    EXPECT_EQ(game->tempScore, 6 + 3 + 8 + 5 + 1 + 20 + 30);
    player.press("game.btnSubmit");
    EXPECT_EQ(game->score, 40 + 73);
    player.wait(600);
    EXPECT_EQ(key(1, 1)->scaleX(), 1);
    EXPECT_EQ(state(1, 1), WordCageGame::kIdle);
    EXPECT_EQ(key(1, 1)->erase()->currentFrame(), 1);
    EXPECT_EQ(game->wordlist, (std::vector<std::string>{"GAME", "HOUSE"}));

    // A dimmed letter outside the window clears and frees it.
    tap(4, 4);
    tap(4, 4);
    tap(0, 9);
    EXPECT_EQ(game->chosen, 0);
    EXPECT_EQ(key(4, 4)->alpha(), 1);

    // The dialog closes the gate; "no" opens it 600 ms later; "yes" books the score.
    const double total = root->storedNumber("total");
    player.press("game.btnScore");
    EXPECT_EQ(game->mcOver()->x(), WordCageGame::kDialogShown);
    EXPECT_FALSE(game->allowed);
    player.press("game.mcOver.btnNo");
    EXPECT_EQ(game->mcOver()->x(), WordCageGame::kDialogHidden);
    EXPECT_FALSE(game->allowed);
    player.wait(650);
    EXPECT_TRUE(game->allowed);
    player.press("game.btnScore");
    player.press("game.mcOver.btnYes");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g44").toNumber(), 113);
    EXPECT_EQ(root->storedNumber("total"), total + 113);
    auto history = stored("progress44").asArray();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->at(history->length() - 1).toNumber(), 113);
}

// The score button's hint never replaces the word: leaving it shows the word again, and the word is what is
// checked and submitted.
TEST_F(Game44, TheScoreButtonHintKeepsTheWord) {
    enter();
    setBlock();
    tap(1, 1);
    for (auto [c, r] : {std::pair{0, 0}, {0, 1}, {0, 2}}) tap(c, r);
    player.moveTo(player.centreOf("game.btnScore").x, player.centreOf("game.btnScore").y);
    EXPECT_EQ(text("game.tf_res"), "SUBMIT SCORE!");
    player.moveTo(200, 60);
    EXPECT_EQ(text("game.tf_res"), "GAM");
    tap(1, 0);
    EXPECT_EQ(text("game.tf_res"), "GAME");
    player.moveTo(player.centreOf("game.btnScore").x, player.centreOf("game.btnScore").y);
    player.press("game.btnSubmit");
    EXPECT_EQ(game->wordlist, std::vector<std::string>{"GAME"});
    EXPECT_EQ(game->score, 40);
}

TEST_F(Game44, TheWordLineStaysWhiteAfterAFailedCheck) {
    enter();
    setBlock();
    const std::uint32_t colour = game->tf_res()->textColor();
    EXPECT_NE(colour, 0xFFFFFFu);
    tap(1, 1);
    tap(0, 0);  // "G": no word
    EXPECT_EQ(game->tf_res()->textColor(), 0xFFFFFFu);
    for (auto [c, r] : {std::pair{0, 1}, {0, 2}, {1, 0}}) tap(c, r);
    EXPECT_EQ(game->btnSubmit()->alpha(), 1);
    EXPECT_EQ(game->tf_res()->textColor(), 0xFFFFFFu);
}

TEST_F(Game44, TheChallengeHookClosesTheGate) {
    bootToMenu();
    if (root->sopic) root->sopic->data()->set("autoSubmit", rt::Value(2));
    root->startChallenge(rt::Value(44), rt::Value(30), rt::Value(9001), rt::Value(5));
    player.frames(1);
    game = root->child<WordCageGame>("game");
    ASSERT_NE(game, nullptr);
    player.wait(700);
    setBlock();
    tap(1, 1);
    for (auto [c, r] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}}) tap(c, r);
    player.press("game.btnSubmit");
    player.wait(300);
    EXPECT_FALSE(game->allowed);
    EXPECT_EQ(root->currentLabel(), "menu");
}

TEST_F(Game44, LeavingStopsTheGateTimerAndTheTweens) {
    enter();
    setBlock();
    player.press("game.btnScore");
    player.press("game.mcOver.btnNo");
    tap(1, 1);
    player.press("game.btnExit");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_FALSE(game->allowed);
    player.wait(700);
    EXPECT_FALSE(game->allowed) << "no gate opens after the game was left";
}

}  // namespace
}  // namespace lark::test
