// Game 69 played: words scored where they lie with their length bonus, banner and pop-up; paths that scored
// once; the display options; the clock that never counts; the exit question; and the road from the menu to
// the booked result.
#include "runtime/value/Array.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/word_chain/Game69Fixture.h"

namespace lark::test {
namespace {

// Five cells along row 1, columns 0 to 4, which the first two tests spell HOUSE on.
const WordChainFixture::Cells kRow1{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};

TEST_F(Game69Fixture, FromTheMenuToTheResult) {
    enterFromMenu(69);
    bind();
    const double totalBefore = stored("total").toNumber();
    EXPECT_FALSE(host->tf_time()->visible());
    EXPECT_FALSE(host->mcDialog()->visible());
    untilBuilt(board);
    EXPECT_EQ(host->tf_time()->text(), "02:30");
    EXPECT_LE(board->usedWords.get("length").toNumber(), 16);

    // HOUSE: letter points 23 and 50 for five tiles; the bonus of five letters makes 103.
    spell(*board, kRow1, "HOUSE");
    drag(*board, kRow1, false);
    // The preview shows the letter points and tile points only (23 + 50 = 73); the five-letter
    // bonus of 30 is added on release, giving 103, while foundWords still records 73.
    EXPECT_EQ(host->tf_score()->text(), "+73");
    auto p = at(*board, 4, 1);
    player.up(p.x, p.y);
    EXPECT_EQ(total(), "103");
    EXPECT_EQ(banner(), "5 LETTERS +30");
    EXPECT_GE(host->mcBonus()->currentFrame(), 2);
    // The pop-up over the board shows the full sum with the bonus, unlike the preview and the
    // found-words entry.
    EXPECT_EQ(board->mcTf()->child<rt::TextField>("tf")->text(), "+103");
    EXPECT_EQ(json(host->foundWords), R"([["73","HOUSE"]])");
    // The tiles stay where they are, and the path is drawn for good.
    EXPECT_EQ(board->cell(2, 1)->letter, "U");
    EXPECT_FALSE(board->canvas()->graphics().commands().empty());
    EXPECT_TRUE(board->btnSave()->visible());

    // The exit question: back changes nothing; end books the score.
    player.press("game69.btnExit");
    // The exit button opens the question and pauses the game; btn2 closes it and resumes, and btn1
    // ends the game and books the total.
    EXPECT_TRUE(host->mcDialog()->visible());
    EXPECT_TRUE(host->pausing());
    player.press("game69.mcDialog.btn2");
    EXPECT_FALSE(host->mcDialog()->visible());
    EXPECT_FALSE(host->pausing());
    player.press("game69.btnExit");
    player.press("game69.mcDialog.btn1");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g69").toNumber(), 103);
    EXPECT_EQ(progressLast(69), 103);
    EXPECT_EQ(stored("total").toNumber(), totalBefore + 103);
}

TEST_F(Game69Fixture, APathThatScoredIsAlreadyFoundTheSameWordElsewhereScoresAgain) {
    start();
    spell(*board, kRow1, "HOUSE");
    drag(*board, kRow1);
    ASSERT_EQ(total(), "103");
    // The same path dragged again without release is flagged at once; releasing it adds nothing,
    // clears the banner and frees the tiles.
    drag(*board, kRow1, false);
    EXPECT_EQ(banner(), "ALREADY FOUND!");
    auto p = at(*board, 4, 1);
    player.up(p.x, p.y);
    EXPECT_EQ(total(), "103");
    EXPECT_EQ(banner(), "");
    EXPECT_FALSE(board->cell(0, 1)->taken);

    // The same letters on a different path score in full again, so the total doubles to 206, while
    // wordlist holds HOUSE once and visited holds both paths.
    const WordChainFixture::Cells row5{{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}};
    spell(*board, row5, "HOUSE");
    drag(*board, row5);
    EXPECT_EQ(total(), "206");
    EXPECT_EQ(json(host->wordlist), R"(["HOUSE"])");
    EXPECT_EQ(board->visited.get("length").toNumber(), 2);
}

TEST_F(Game69Fixture, LengthBonusesAndTheirBanners) {
    // Each row gives a letter count, its bonus and its banner; 12 letters share the 8-letter row,
    // so the top tier has no upper bound.
    const std::vector<std::tuple<int, double, std::string>> table{
        {3, 0, ""}, {4, 0, ""}, {5, 30, "5 LETTERS +30"}, {6, 75, "6+ LETTERS +75"}, {7, 125, "7+ LETTERS +125"},
        {8, 200, "8+ LETTERS +200"}, {12, 200, "8+ LETTERS +200"}};
    for (const auto& [letters, points, text] : table) {
        auto [b, t] = WordsEverywhereBoard::lengthBonus(letters);
        EXPECT_EQ(b, points) << letters;
        EXPECT_EQ(t, text) << letters;
    }
    start();
    const WordChainFixture::Cells four{{0, 7}, {1, 7}, {2, 7}, {3, 7}};
    spell(*board, four, "WORD");
    drag(*board, four);
    // WORD scores 25 letter points plus 40 for four tiles, with no length bonus, so the bonus clip
    // stays on its first frame.
    EXPECT_EQ(total(), "65");
    EXPECT_EQ(banner(), "");
    EXPECT_EQ(host->mcBonus()->currentFrame(), 1);
}

TEST_F(Game69Fixture, TheClockNeverCountsAndTheTimeTextDropsAZeroHour) {
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds; with a zero hour only minutes and seconds
    // are shown.
    EXPECT_EQ(WordsEverywhereBoard::convertToHHMMSS(150), "02:30");
    EXPECT_EQ(WordsEverywhereBoard::convertToHHMMSS(3725), "01:02:05");
    EXPECT_EQ(WordsEverywhereBoard::convertToHHMMSS(9), "00:09");
    start();
    // Five seconds pass and the time stays at 150 even though the timer is running.
    player.wait(5000);
    EXPECT_EQ(board->time->value(), 150);
    EXPECT_TRUE(board->tmLimit->running());
}

TEST_F(Game69Fixture, TheDisplayOptionsCycle) {
    start();
    std::vector<double> alphas;
    // Each press lowers the canvas alpha by 0.25 until 0, and the next press wraps back to 1.
    for (int k = 0; k < 6; ++k) {
        player.press("game69.game.btnAlpha");
        alphas.push_back(board->canvas()->alpha());
    }
    EXPECT_EQ(alphas, (std::vector<double>{0.75, 0.5, 0.25, 0, 1, 0.75}));
    std::vector<std::pair<int, int>> backgrounds;
    // The background cycles through three frames, and the lines clip is on frame 2 only while the
    // background is on frame 2.
    for (int k = 0; k < 4; ++k) {
        player.press("game69.game.btnBc");
        backgrounds.push_back({board->bc()->currentFrame(), board->lines()->currentFrame()});
    }
    EXPECT_EQ(backgrounds, (std::vector<std::pair<int, int>>{{2, 2}, {3, 1}, {1, 1}, {2, 2}}));
    std::vector<double> sizes;
    auto letterClip = board->all_tiles.asArray()->at(0).as<rt::DisplayObject>();
    // The letter size cycles through 1.2, 0.9 and 1.
    for (int k = 0; k < 3; ++k) {
        player.press("game69.game.btnSize");
        sizes.push_back(letterClip->scaleX());
    }
    EXPECT_EQ(sizes, (std::vector<double>{1.2, 0.9, 1}));
}

TEST_F(Game69Fixture, ScoredPathsTakeTheFourColoursInTurn) {
    start();
    // Each scored path moves currColor on by one, modulo 4; the fourth word brings it back to 0
    // and the fifth to 1.
    for (int k = 0; k < 5; ++k) {
        const WordChainFixture::Cells row{{0, k}, {1, k}, {2, k}};
        spell(*board, row, "CAT");
        drag(*board, row);
        EXPECT_EQ(board->currColor, (k + 1) % 4) << k;
    }
}

}  // namespace
}  // namespace lark::test

namespace lark::test {
namespace {

// Leaving through the exit question or the save button leaves no clock, stage listener or tween running.
TEST_F(Game69Fixture, LeavingStopsTheClockTheListenersAndThePopUp) {
    // Each road starts from a fresh game, so the first road's state cannot hide the second's.
    for (const std::string road : {"exit", "save"}) {
        SCOPED_TRACE(road);
        TearDown();
        start();
        spell(*board, {{0, 0}, {1, 0}, {2, 0}}, "CAT");
        drag(*board, {{0, 0}, {1, 0}, {2, 0}});  // the pop-up rises
        // The board is kept so it can still be checked after the host leaves its frame.
        auto kept = board;
        auto stage = player.stage();
        if (road == "exit") {
            player.press("game69.btnExit");
            player.press("game69.mcDialog.btn1");
        } else {
            player.press("game69.game.btnSave");
        }
        EXPECT_FALSE(kept->tmLimit->running());
        // The cast gives the board pointer the base type that the member pointer names, so the
        // lookup compares like with like.
        EXPECT_FALSE(stage->hasListener(rt::Event::ENTER_FRAME, static_cast<WordChainBoard*>(kept.get()),
                                        &WordChainBoard::drawing));
        EXPECT_FALSE(TweenEngine::isTweening(rt::Value(kept->mcTf())));
    }
}

}  // namespace
}  // namespace lark::test
