// Game 43, ANAGRAMS: six rounds from the menu to the result screen, the rows' points and their draining,
// the notices of refused entries, erasing and shuffling the tiles, relax mode and leaving the game.
#include <algorithm>

#include "games/letter_building/AnagramBank.h"
#include "games/letter_building/AnagramGame.h"
#include "games/letter_building/AnagramLetterRow.h"
#include "runtime/value/Strings.h"
#include "tests/games/letter_building/LetterBuildingFixture.h"

namespace lark::test {
namespace {

class Game43 : public LetterBuildingFixture {
protected:
    std::shared_ptr<AnagramGame> game() const { return std::dynamic_pointer_cast<AnagramGame>(player.find("game")); }

    // Through the intro bar to the first round.
    void start(bool relax = false, bool fromMenu = false) {
        if (fromMenu) enterFromMenu(43, relax);
        else enter(43, relax);
        ASSERT_TRUE(game());
        player.wait(800);
        ASSERT_EQ(game()->currentFrame(), AnagramGame::kRound);
    }
    // The current round's word group, chosen by curr from the bank.
    const AnagramBank::Group& group() const { return game()->a[static_cast<std::size_t>(game()->curr)]; }
    std::string tileText(int n) const { return game()->tile(n)->child<rt::TextField>("tf_letter")->text(); }
    std::string rowText(int row) const { return game()->guess[static_cast<std::size_t>(row)]->tf()->text(); }

    // Presses, letter by letter, the first usable tile that carries it.
    void type(const std::string& word) {
        for (char c : rt::str::toUpperCase(word)) {
            int hit = 0;
            for (int i = 1; i <= AnagramGame::kTiles && !hit; ++i) {
                auto t = game()->tile(i);
                if (t->visible() && t->alpha() == 1 && tileText(i) == std::string(1, c)) hit = i;
            }
            ASSERT_NE(hit, 0) << word;
            player.press("game.keyB.letter" + std::to_string(hit));
        }
    }
    // Every word of the round's group other than the shown one.
    std::vector<std::string> answers() const {
        std::vector<std::string> out;
        for (const auto& w : group())
            if (rt::str::toUpperCase(w) != game()->word) out.push_back(w);
        return out;
    }
};

TEST_F(Game43, SixRoundsFromTheMenuToTheResultScreen) {
    start(false, true);
    EXPECT_EQ(player.read("game.pocitadlo.tf_curr.text").toString(), "1/6");
    double expected = 0;
    std::vector<std::size_t> letters;
    for (int round = 0; round < AnagramGame::kRounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(game()->curr, round);
        letters.push_back(game()->word.size());
        const auto words = answers();
        // Each row of the round stands for one answer, so howMany equals the number of words in
        // the group minus the shown one.
        ASSERT_EQ(game()->howMany, static_cast<int>(words.size()));
        // Rows worth 120, 150, ... while they have not drained.
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Rows are worth 90 + 30 × (i + 1): 120, 150, 180 and so on; no time passes before
            // typing, so every row scores its full value.
            EXPECT_DOUBLE_EQ(AnagramGame::rowPoints(*game()->guess[i]), 90 + 30 * (i + 1.0));
            expected += 90 + 30 * (i + 1.0);
        }
        for (const auto& w : words) type(w);
        if (round + 1 < AnagramGame::kRounds) {
            ASSERT_EQ(game()->currentFrame(), AnagramGame::kRound);
        }
    }
    // Word lengths rise by one every two rounds.
    EXPECT_EQ(letters, (std::vector<std::size_t>{4, 4, 5, 5, 6, 6}));
    expectBooked(43, expected);
}

TEST_F(Game43, TheCurrentRowDrainsAndTheFirstRowRunningOutEndsTheGame) {
    start();
    auto row = game()->guess[0];
    player.wait(3000);
    // After 3 s the current row has drained from 120 to 117.
    EXPECT_DOUBLE_EQ(AnagramGame::rowPoints(*row), 117);
    EXPECT_EQ(row->score()->text(), "+117");
    // The second row does not drain while the first is current.
    if (game()->guess.size() > 1) {
        EXPECT_DOUBLE_EQ(AnagramGame::rowPoints(*game()->guess[1]), 150);
    }
    // The rest of the first row's 120 s drains it to nothing with no word found, which ends the
    // game with 0 booked.
    player.wait(117000);
    expectBooked(43, 0);
}

TEST_F(Game43, ARowRunOutAfterAFoundWordEndsOnlyTheRound) {
    start();
    type(answers()[0]);
    const double found = root->score;
    EXPECT_GT(found, 0);
    EXPECT_TRUE(game()->btnNext()->visible());
    // With only one answer the find ends the round at once, so the run-out is checked only when
    // more rows remain.
    if (game()->howMany > 1) {
        player.wait(150000);
        EXPECT_EQ(root->currentLabel(), "g43");
        EXPECT_EQ(game()->curr, 1);
        EXPECT_DOUBLE_EQ(root->score, found);
    }
}

TEST_F(Game43, NextEndsTheRoundAndExitBooksTheScoreSoFar) {
    start();
    // btnNext stays hidden until a word has been found.
    EXPECT_FALSE(game()->btnNext()->visible());
    type(answers()[0]);
    const double found = root->score;
    player.press("game.btnNext");
    EXPECT_EQ(game()->curr, 1);
    EXPECT_EQ(player.read("game.pocitadlo.tf_curr.text").toString(), "2/6");
    // A fresh round: fresh rows and a fresh keyboard.
    EXPECT_EQ(rowText(0), "");
    player.press("game.btnExit");
    expectBooked(43, found);
}

TEST_F(Game43, RefusedEntriesShowTheirNoticeAndEraseGivesTheTilesBack) {
    start();
    auto notice = game()->mcAlready();
    // The shown word typed back: the already-found notice and no points.
    type(rt::str::toLowerCase(game()->word));
    EXPECT_EQ(notice->currentFrame(), AnagramGame::kAlreadyFound);
    EXPECT_EQ(game()->currentRow()->bc()->currentFrame(), AnagramGame::kRowRefused);
    EXPECT_DOUBLE_EQ(root->score, 0);
    // The shown word uses every tile, so all of them sit at alpha 0.
    for (int i = 1; i <= static_cast<int>(game()->word.size()); ++i) EXPECT_DOUBLE_EQ(game()->tile(i)->alpha(), 0);

    // Erasing the last letter clears the marks and gives back the first typed tile with that letter.
    const std::string last = game()->word.substr(game()->word.size() - 1);
    player.press("game.btnErase");
    EXPECT_EQ(notice->currentFrame(), AnagramGame::kNoNotice);
    EXPECT_EQ(game()->currentRow()->bc()->currentFrame(), AnagramGame::kRowClear);
    EXPECT_EQ(rowText(0), game()->word.substr(0, game()->word.size() - 1));
    // Only the erased letter's tile has come back, so the lowest-numbered tile at alpha 1 is that
    // one.
    int back = 0;
    for (int i = 1; i <= AnagramGame::kTiles; ++i)
        if (game()->tile(i)->alpha() == 1) back = back ? back : i;
    ASSERT_NE(back, 0);
    EXPECT_EQ(tileText(back), last);

    // A full-length arrangement outside the group: the wrong notice.
    player.press("game.btnErase2");
    EXPECT_EQ(rowText(0), "");
    // Steps through permutations of the shown word until one lies outside the group, giving a
    // full-length entry that is not a word of the round.
    std::string scrambled = game()->word;
    do {
        std::next_permutation(scrambled.begin(), scrambled.end());
    } while (std::find(group().begin(), group().end(), rt::str::toLowerCase(scrambled)) != group().end());
    type(scrambled);
    EXPECT_EQ(notice->currentLabel(), "wrong");

    // A word found before in this round shows the already-found notice again.
    player.press("game.btnErase2");
    if (game()->howMany > 1) {
        // The first typing fills row 0; the second goes into row 1, which is refused but keeps the
        // word on show.
        type(answers()[0]);
        type(answers()[0]);
        EXPECT_EQ(notice->currentFrame(), AnagramGame::kAlreadyFound);
        EXPECT_EQ(rowText(1), rt::str::toUpperCase(answers()[0]));
    }
}

TEST_F(Game43, AShortEntryShowsNothingAndAShuffleMovesOnlyTheTiles) {
    start();
    // A two-letter entry is too short to be judged, so no notice is shown.
    type(game()->word.substr(0, 2));
    EXPECT_EQ(game()->mcAlready()->currentFrame(), AnagramGame::kNoNotice);
    std::vector<double> before;
    for (int i = 1; i <= static_cast<int>(game()->word.size()); ++i) before.push_back(game()->tile(i)->x());
    player.press("game.btnShuffle");
    std::vector<double> after;
    for (int i = 1; i <= static_cast<int>(game()->word.size()); ++i) after.push_back(game()->tile(i)->x());
    // Shuffling moves the word's tiles among the same x positions and leaves the typed row as it
    // was.
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin()));
    EXPECT_EQ(rowText(0), game()->word.substr(0, 2));
    // Tiles beyond the word are hidden.
    for (int i = static_cast<int>(game()->word.size()) + 1; i <= AnagramGame::kTiles; ++i)
        EXPECT_FALSE(game()->tile(i)->visible());
}

TEST_F(Game43, RelaxModeHidesTheScoreAndNothingDrains) {
    start(true);
    EXPECT_FALSE(game()->tf_score()->visible());
    EXPECT_FALSE(game()->guess[0]->score()->visible());
    // In relax mode 200 s pass without the row draining or the game ending, and a find still
    // scores the row's full 120.
    player.wait(200000);
    EXPECT_EQ(root->currentLabel(), "g43");
    EXPECT_DOUBLE_EQ(AnagramGame::rowPoints(*game()->guess[0]), 120);
    type(answers()[0]);
    EXPECT_DOUBLE_EQ(root->score, 120);
}

TEST_F(Game43, LeavingTheFrameStopsTheClock) {
    start();
    auto kept = game();
    auto clock = kept->tm;
    ASSERT_TRUE(clock && clock->running());
    // Changing the root frame stops the clock; the kept game lets the row be checked afterwards,
    // and it must not have drained.
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_FALSE(clock->running());
    player.wait(5000);
    EXPECT_DOUBLE_EQ(AnagramGame::rowPoints(*kept->guess[0]), 120);
}

TEST(AnagramCount, CountsTheLetterLiterally) {
    // count matches the letter literally, so "." and "*" count only themselves, and an empty
    // letter counts 0.
    EXPECT_EQ(AnagramGame::count("TESTER", "T"), 2);
    EXPECT_EQ(AnagramGame::count("TESTER", "Q"), 0);
    EXPECT_EQ(AnagramGame::count("A.B.", "."), 2);
    EXPECT_EQ(AnagramGame::count("A*B", "*"), 1);
    EXPECT_EQ(AnagramGame::count("ABC", ""), 0);
}

}  // namespace
}  // namespace lark::test
