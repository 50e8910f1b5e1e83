// The spelling choice games' main screens drawn by the real renderer: game 14 with its word, each question
// and a completed word; game 15 deciding and correcting; game 16 with the highlighter on a middle letter of a
// fourteen-letter word and game 17 with two gaps; games 18 and 19 with a wrong mark. The pictures go to a
// temporary folder (or to $LARK_SCREENSHOT_DIR, to look at them); each must be a full stage with the game's
// art on it. Every word of each game's list fits the field that shows it.
#include <set>

#include "games/spelling_choice/DecideAndCorrectGame.h"
#include "games/spelling_choice/FourWordsGame.h"
#include "games/spelling_choice/SpellingGapsGame.h"
#include "games/spelling_choice/SpellingTestGame.h"
#include "games/spelling_judgement/MisspellingList.h"
#include "runtime/value/Strings.h"
#include "tests/games/spelling_choice/SpellingChoiceFixture.h"
#include "tests/support/Screenshot.h"

namespace lark::test {
namespace {

constexpr std::uint32_t kBlue = 0x2e5e8c, kCream = 0xfdf6e3, kRed = 0xc8553d;

class SpellingChoiceScreens : public SpellingChoiceFixture {
protected:
    // Writes the picture and checks that it shows a drawn screen with `colour` on at least `share` of it.
    void shoot(const std::string& file, std::uint32_t colour, double share) {
        player.frames(1);
        auto image = shootAndDecode(player, dir, file);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 400);
        EXPECT_EQ(image->height, 700);
        const ColourCount count = countColours(*image, colour);
        EXPECT_GT(count.distinct, 30u) << file;
        EXPECT_GT(count.matching, static_cast<long>(static_cast<double>(image->pixels.size()) * share)) << file;
    }
    std::string choice(const SpellingTestGame& g, int p, bool right) {
        for (int n = 1; n <= 3; ++n) {
            auto b = g.answerButton(p, n);
            if (b && (b->get("correct") == rt::Value(1)) == right)
                return "game.o" + std::to_string(p) + ".b" + std::to_string(n);
        }
        return "";
    }
};

TEST_F(SpellingChoiceScreens, GameFourteenWordQuestionsAndComplete) {
    enter(14);
    auto g = game<SpellingTestGame>();
    ASSERT_NE(g, nullptr);
    player.wait(4050);
    shoot("game14-word.png", kBlue, 0.2);
    player.press("game.blocker");
    shoot("game14-question1.png", kCream, 0.1);
    player.press(choice(*g, 1, true));
    shoot("game14-question2.png", kCream, 0.1);
    player.press(choice(*g, 2, false));
    shoot("game14-question3.png", kCream, 0.1);
    player.press(choice(*g, 3, true));
    EXPECT_EQ(text("game.tf_limit"), "COMPLETE");
    shoot("game14-complete.png", kCream, 0.2);
}

TEST_F(SpellingChoiceScreens, GameFifteenDecidingAndCorrecting) {
    enter(15);
    auto g = game<DecideAndCorrectGame>();
    ASSERT_NE(g, nullptr);
    player.frames(40);
    // An entry whose spelling on show is wrong, so that a No opens the correction.
    for (int k = 0; k < 50 && g->guess == g->answer2; ++k)
        for (int n = 1; n <= 3; ++n)
            if (text("game.word" + std::to_string(n) + ".tf") == g->answer2) {
                player.press("game.word" + std::to_string(n));
                break;
            }
    player.frames(4);
    shoot("game15-deciding.png", kCream, 0.2);
    player.press("game.mcGuess.btnNo");
    for (int n = 1; n <= 3; ++n)
        if (text("game.word" + std::to_string(n) + ".tf") != g->answer2) {
            player.press("game.word" + std::to_string(n));
            break;
        }
    player.frames(3);
    shoot("game15-correcting.png", kRed, 0.01);
}

TEST_F(SpellingChoiceScreens, GameSixteenHighlighterOnAFourteenLetterWordAndGameSeventeenWithTwoGaps) {
    enter(16);
    auto g = game<SpellingGapsGame>();
    ASSERT_NE(g, nullptr);
    player.wait(800);
    // The widest fourteen-letter word of the misspelling list (the game's own copy stops at thirteen).
    auto field = g->tf_word();
    std::string longest;
    double widest = 0;
    for (const auto& e : MisspellingList::reference()) {
        const std::string w = rt::str::toUpperCase(e.at(0));
        if (rt::str::length(w) != 14) continue;
        field->setText(w);
        if (field->textWidth() > widest) {
            widest = field->textWidth();
            longest = w;
        }
    }
    ASSERT_FALSE(longest.empty());
    EXPECT_LE(widest, field->boxWidth() - 4);
    g->a_words->put(0, rt::Value(longest));
    g->chooseWords();
    player.press("game.btnTap");
    // Right letters until a middle letter is asked.
    while (g->gaps.at(g->currentGap) < 5 || g->gaps.at(g->currentGap) > 8) {
        const std::string letter = rt::str::charAt(g->origWord, g->gaps.at(g->currentGap));
        for (int n = 2; n <= 27; ++n) {
            const std::string key = "game.mcLetters.btn" + std::to_string(n);
            if (player.read(key + ".letter").toString() == letter) player.press(key);
        }
    }
    // The highlighter stands inside the word's card, on the asked letter.
    const int p = g->gaps.at(g->currentGap);
    const rt::Rectangle box = field->getCharBoundaries(p);
    EXPECT_GT(box.width, 0);
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, field->boxWidth());
    shoot("game16-highlighter.png", kBlue, 0.05);

    enter(17);
    auto easy = game<SpellingGapsGame>();
    ASSERT_NE(easy, nullptr);
    player.wait(800);
    player.press("game.btnTap");
    shoot("game17-two-gaps.png", kBlue, 0.1);
}

TEST_F(SpellingChoiceScreens, GamesEighteenAndNineteenWithAWrongMark) {
    for (int number : {18, 19}) {
        enter(number);
        auto g = game<FourWordsGame>();
        ASSERT_NE(g, nullptr);
        player.frames(40);
        for (int n = 1; n <= 4; ++n)
            if (n != g->answer) {
                player.press("game.word" + std::to_string(n));
                break;
            }
        player.frames(4);
        shoot("game" + std::to_string(number) + "-wrong.png", kRed, 0.005);
        TearDown();
    }
}

// Every spelling a game can show fits the field that shows it, in the document's type.
TEST_F(SpellingChoiceScreens, EveryWordOfEachListFitsItsField) {
    struct Row {
        int game;
        const char* field;
        std::vector<std::size_t> strings;  // which strings of an entry the field shows
        int longest;                       // the longest correct spelling the game draws
    };
    const Row rows[] = {
        {14, "game.tf_word", {0}, 10},           {14, "game.o3.tf_word", {0, 1}, 10},
        {15, "game.mcGuess.tf_word", {0, 1, 2}, 14}, {15, "game.word1.tf", {0, 1, 2}, 14},
        {16, "game.tf_word", {0}, 14},           {18, "game.word1.tf", {0, 1}, 14},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        enter(r.game);
        player.wait(1100);
        auto field = std::dynamic_pointer_cast<rt::TextField>(player.find(r.field));
        ASSERT_NE(field, nullptr);
        for (const auto& e : MisspellingList::entriesFor(r.game))
            for (std::size_t s : r.strings) {
                if (rt::str::length(e[0]) > r.longest) continue;
                if (s >= e.size()) continue;
                field->setText(rt::str::toUpperCase(e[s]));
                EXPECT_LE(field->textWidth(), field->boxWidth() - 4) << e[s];
            }
        TearDown();
    }
}

}  // namespace
}  // namespace lark::test
