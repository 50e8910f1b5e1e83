// Game 11 played: live points with the combo and the length bonus, the exit of an accepted word tile by tile,
// the draining refill and the call-ins of a combo of three, the records, and the road from the menu through
// the exit dialog to the booked result.
#include "runtime/value/Array.h"
#include "tests/games/word_chain/Game11Fixture.h"

namespace lark::test {
namespace {

using C = WordChainFixture::Cells;

TEST_F(Game11Fixture, PointsAreLetterPointsTimesTheComboPlusTheLengthBonus) {
    EXPECT_EQ(ZedazudBoard::lengthBonus(3), 0);
    EXPECT_EQ(ZedazudBoard::lengthBonus(4), 10);
    EXPECT_EQ(ZedazudBoard::lengthBonus(5), 25);
    EXPECT_EQ(ZedazudBoard::lengthBonus(6), 50);
    EXPECT_EQ(ZedazudBoard::lengthBonus(7), 80);
    EXPECT_EQ(ZedazudBoard::lengthBonus(11), 80);
    start();
    stripes(*board);
    const C cat{{0, 0}, {1, 0}, {2, 0}};
    spell(*board, cat, "CAT");
    for (const auto& [c, r] : cat) colour(*board, c, r, 2);
    drag(*board, cat, false);  // held a frame after the last tile joined: it counts in the word and combo
    EXPECT_EQ(previewPoints(), "36");
    EXPECT_EQ(preview(), "CAT (36)");
    EXPECT_EQ(board->mcc()->child<rt::TextField>("tf_combo")->text(), "3x");
    EXPECT_EQ(board->mcH()->currentFrame(), ZedazudBoard::kLightWord);
    auto p = at(*board, 2, 0);
    player.up(p.x, p.y);
    EXPECT_EQ(board->mcc()->child<rt::TextField>("tf_combo")->text(), "");
    EXPECT_EQ(shownScore(), "36");
    untilSettled();

    stripes(*board);
    const C only{{0, 5}, {1, 5}, {2, 5}};
    spell(*board, only, "CAT");
    drag(*board, only, false);
    EXPECT_EQ(previewPoints(), "12");
    p = at(*board, 2, 5);
    player.up(p.x, p.y);
    untilSettled();
    stripes(*board);
    const C word{{3, 3}, {3, 4}, {3, 5}, {3, 6}};
    spell(*board, word, "WORD");
    drag(*board, word);
    EXPECT_EQ(shownScore(), "83");  // 36 + 12 + 35
}

TEST_F(Game11Fixture, APathKeepsToItsColourGroupAndSkipsWaitingTiles) {
    start();
    board->cell(1, 1)->val = 2;  // another group: cannot join
    drag(*board, {{0, 1}, {1, 1}}, false);
    EXPECT_EQ(board->path().size(), 1u);
    auto p = at(*board, 1, 1);
    player.up(p.x, p.y);
    board->cell(1, 1)->val = 1;
    board->cell(1, 1)->tile->setX(1 * 60 + 700);  // waiting off the board
    drag(*board, {{0, 1}, {1, 1}});
    EXPECT_FALSE(board->cell(1, 1)->taken);
}

// Without a combo of three the holes stay: new tiles wait off the board. A combo of three calls in as many
// waiting tiles as the word had letters, the lowest first and, within a row, the rightmost first.
TEST_F(Game11Fixture, TheBoardDrainsWithoutCombosAndACombosCallsTilesIn) {
    start();
    stripes(*board);
    const C top{{4, 0}, {5, 0}, {6, 0}};
    spell(*board, top, "CAT");
    drag(*board, top);
    untilSettled();
    EXPECT_EQ(offBoard(), 3);
    for (const auto& [c, r] : top) EXPECT_GE(board->cell(c, r)->tile->x(), 700) << c;

    stripes(*board);
    const C low{{1, 8}, {2, 8}, {3, 8}, {4, 8}};
    spell(*board, low, "WORD");
    for (const auto& [c, r] : low) colour(*board, c, r, 3);
    drag(*board, low);
    untilSettled();
    // The holes of row 8 rise to row 0 as the columns fall; column 4's waiting tile falls to row 1. Seven
    // tiles wait, four come in: row 1 first (column 4), then row 0 from the right (6, 5, 4).
    EXPECT_EQ(offBoard(), 3);
    EXPECT_LT(board->cell(4, 1)->tile->x(), 700);
    for (int c : {4, 5, 6}) EXPECT_LT(board->cell(c, 0)->tile->x(), 700) << c;
    for (int c : {1, 2, 3}) EXPECT_GE(board->cell(c, 0)->tile->x(), 700) << c;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 11; ++j) {
            const double x = board->cell(i, j)->tile->x();
            EXPECT_TRUE(x == i * 60 || x == i * 60 + 700) << i << "," << j;
            EXPECT_DOUBLE_EQ(board->cell(i, j)->tile->y(), j * 60.0) << i << "," << j;
        }
}

TEST_F(Game11Fixture, TheFirstWordSetsTheRecordsAndACombosBestIsKept) {
    start();
    stripes(*board);
    const C first{{0, 10}, {1, 10}, {2, 10}};
    spell(*board, first, "CAT");
    drag(*board, first);
    player.wait(150);  // the first tile has left
    EXPECT_EQ(board->inter()->child<rt::TextField>("tf_bw")->text(), "12");
    EXPECT_EQ(board->comborecord()->currentLabel(), "word");
    untilSettled();

    stripes(*board);
    const C second{{4, 10}, {5, 10}, {6, 10}};
    spell(*board, second, "DOG");
    colour(*board, 4, 10, 2);
    colour(*board, 5, 10, 2);
    drag(*board, second);
    player.wait(150);
    EXPECT_EQ(board->inter()->child<rt::TextField>("tf_bc")->text(), "2x");
    EXPECT_EQ(board->comboR, 2);
    EXPECT_EQ(root->comboR, 2);
    EXPECT_LT(board->comborecord()->currentFrame(), 20);
    EXPECT_GT(board->comborecord()->currentFrame(), 1);
    EXPECT_EQ(board->bestpoints, 38);  // (D 7 + O 3 + G 9) × the combo 2
}

TEST_F(Game11Fixture, FromTheMenuThroughTheExitDialogToTheResult) {
    enterFromMenu(11);
    bind();
    const double totalBefore = stored("total").toNumber();
    untilBuilt(board);
    EXPECT_FALSE(board->btnSave()->visible());
    stripes(*board);
    spell(*board, {{0, 0}, {0, 1}, {0, 2}}, "CAT");
    drag(*board, {{0, 0}, {0, 1}, {0, 2}});
    EXPECT_TRUE(board->btnSave()->visible());
    untilSettled();
    player.press("btnExit");
    EXPECT_TRUE(board->dialogSave()->visible());
    EXPECT_EQ(board->dialogSave()->currentFrame(), 2);
    EXPECT_TRUE(player.find("game.dialogSave.btnSave")->visible());
    EXPECT_EQ(player.read("game.dialogSave.pauseWord.s4.tf_letter.text").toString(), "S");
    player.press("game.dialogSave.btnExit");
    EXPECT_FALSE(board->dialogSave()->visible());
    player.press("btnExit");
    player.press("game.dialogSave.btnEnd");
    EXPECT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g11").toNumber(), 12);
    EXPECT_EQ(progressLast(11), 12);
    EXPECT_EQ(stored("total").toNumber(), totalBefore + 12);
    EXPECT_EQ(saved("score7").toNumber(), 0);
}

TEST_F(Game11Fixture, AChallengeStopsTheGameAtFiftyAndOffersNoSave) {
    bootToMenu();
    root->startChallenge(rt::Value(11), rt::Value(50), rt::Value(902), rt::Value(10));
    bind();
    untilBuilt(board);
    stripes(*board);
    const C word{{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}};
    spell(*board, word, "HOUSE");
    for (const auto& [c, r] : word) colour(*board, c, r, 1);
    drag(*board, word);  // (6 + 3 + 8 + 5 + 1) × 5 + 25
    EXPECT_EQ(shownScore(), "140");
    EXPECT_FALSE(board->btnSave()->visible());
    auto kept = board;
    player.wait(300);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(json(root->completeChallenges), "[902]");
    EXPECT_FALSE(player.stage()->hasListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordChainBoard*>(kept.get()), &WordChainBoard::startDrawing));
}

}  // namespace
}  // namespace lark::test
