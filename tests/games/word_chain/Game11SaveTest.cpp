// Game 11's saved game: the exit dialog saves the whole board (waiting tiles keep their place off the board),
// the next start offers it, "continue" restores letters, colours and places, "new" voids it; the dialog's
// save waits for the first word; and the cells a word empties are never entered until they are refilled.
#include "runtime/value/Array.h"
#include "shared/tween/TweenEngine.h"
#include "tests/games/word_chain/Game11Fixture.h"

namespace lark::test {
namespace {

using C = WordChainFixture::Cells;

class Game11Save : public Game11Fixture {
protected:
    struct Tile {
        std::string letter;
        double x, y;
        int colour;
    };
    std::vector<Tile> tiles() const {
        std::vector<Tile> out;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 11; ++j) {
                auto c = board->cell(i, j);
                out.push_back({c->letter, c->tile->x(), c->tile->y(), c->tile->child<rt::MovieClip>("bc")->currentFrame()});
            }
        return out;
    }
};

TEST_F(Game11Save, TheExitDialogSavesTheBoardAndTheNextStartResumesIt) {
    start();
    stripes(*board);
    spell(*board, {{6, 0}, {6, 1}, {6, 2}}, "CAT");
    drag(*board, {{6, 0}, {6, 1}, {6, 2}});
    untilSettled();
    ASSERT_EQ(offBoard(), 3);
    const auto before = tiles();
    player.press("btnExit");
    player.press("game.dialogSave.btnSave");
    EXPECT_EQ(root->currentLabel(), "menu");
    auto a = saved("saved7").asArray();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->length(), 308u);
    EXPECT_EQ(saved("score7").toNumber(), 12);
    EXPECT_EQ(saved("freshsave2").toNumber(), 0);  // the menu showed its notice

    root->playFromSaved(rt::Value(11));
    bind();
    ASSERT_TRUE(board->dialogSave()->visible());
    EXPECT_EQ(board->dialogSave()->currentFrame(), 1);
    EXPECT_FALSE(root->getChildByName("h")->visible());
    EXPECT_FALSE(built(board));
    player.press("game.dialogSave.btn1");
    ASSERT_TRUE(built(board));
    EXPECT_EQ(shownScore(), "12");
    const auto after = tiles();
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(after[k].letter, before[k].letter) << k;
        EXPECT_EQ(after[k].x, before[k].x) << k;
        EXPECT_EQ(after[k].y, before[k].y) << k;
        EXPECT_EQ(after[k].colour, before[k].colour) << k;
    }
    EXPECT_EQ(offBoard(), 3);
}

TEST_F(Game11Save, NewVoidsTheSave) {
    rt::Value data = rt::Value::newObject();
    auto a = rt::Array::make();
    for (int k = 0; k < 77; ++k)
        for (const rt::Value& v : {rt::Value("T"), rt::Value((k / 11) * 60), rt::Value((k % 11) * 60), rt::Value(4)})
            a->push(v);
    data.set("saved7", rt::Value(a));
    data.set("score7", rt::Value(90));
    boot({{"savedgame11", rt::toJson(data)}});
    waitFor("menu");
    root->playFromSaved(rt::Value(11));
    bind();
    player.press("game.dialogSave.btn2");
    EXPECT_EQ(onDisk("savedgame11").get("score7").toNumber(), 0);
    ASSERT_TRUE(built(board));
    EXPECT_EQ(shownScore(), "0");
}

TEST_F(Game11Save, NoSaveFromTheDialogBeforeTheFirstWord) {
    start();
    player.press("btnExit");
    EXPECT_FALSE(player.find("game.dialogSave.btnSave")->visible());
    player.press("game.dialogSave.btnExit");
    stripes(*board);
    spell(*board, {{0, 0}, {0, 1}, {0, 2}}, "CAT");
    drag(*board, {{0, 0}, {0, 1}, {0, 2}});
    player.press("btnExit");
    EXPECT_TRUE(player.find("game.dialogSave.btnSave")->visible());
}

TEST_F(Game11Save, ABrokenStoredBoardIsNotOffered) {
    rt::Value data = rt::Value::newObject();
    auto a = rt::Array::make();
    for (int k = 0; k < 300; ++k) a->push(rt::Value(1));
    data.set("saved7", rt::Value(a));
    data.set("score7", rt::Value(90));
    boot({{"savedgame11", rt::toJson(data)}});
    waitFor("menu");
    root->playFromSaved(rt::Value(11));
    bind();
    EXPECT_FALSE(board->dialogSave()->visible());
    EXPECT_TRUE(built(board));
    EXPECT_EQ(onDisk("savedgame11").get("score7").toNumber(), 0);
}

// Between a release and its refill the word's cells are empty: a press there starts nothing, a path does
// not enter them, a second word keeps its own count, and a save first lets every tile leave.
TEST_F(Game11Save, EmptiedCellsAreNeverEnteredAndASaveCompletesTheExit) {
    start();
    stripes(*board);
    const C first{{3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}};
    spell(*board, first, "HOUSE");
    drag(*board, first);
    ASSERT_FALSE(board->cell(3, 6));
    auto p = at(*board, 3, 6);
    player.down(p.x, p.y);
    player.frames(1);
    EXPECT_FALSE(board->drawingnow);
    player.up(p.x, p.y);

    // A second word while the first is still leaving; a path that crosses into an empty cell stops short.
    stripes(*board);
    const C second{{5, 9}, {5, 10}, {6, 10}};
    spell(*board, second, "CAT");
    drag(*board, {{4, 5}, {3, 5}}, false);
    EXPECT_EQ(board->path().size(), 1u);
    p = at(*board, 3, 5);
    player.up(p.x, p.y);
    drag(*board, second);
    EXPECT_EQ(board->exitsInFlight(), 2u);

    // Saved now: both words leave at once, every cell is refilled, the whole board is stored.
    player.press("btnExit");
    player.press("game.dialogSave.btnSave");
    EXPECT_EQ(board->exitsInFlight(), 0u);
    auto a = saved("saved7").asArray();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->length(), 308u);
    for (std::size_t k = 0; k < 77; ++k) {
        const double x = a->at(4 * k + 1).toNumber();
        EXPECT_TRUE(x == (k / 11) * 60.0 || x == (k / 11) * 60.0 + 700) << k;
        EXPECT_EQ(a->at(4 * k + 2).toNumber(), (k % 11) * 60.0) << k;
    }
    EXPECT_EQ(saved("score7").toNumber(), rt::stringToNumber(shownScore()));
}

}  // namespace
}  // namespace lark::test

namespace lark::test {
namespace {

// The root's menu while a word's tiles are still leaving: nothing of the game goes on.
TEST_F(Game11Fixture, LeavingWhileAWordLeavesStopsItsTweensAndListeners) {
    start();
    stripes(*board);
    spell(*board, {{1, 1}, {1, 2}, {1, 3}}, "CAT");
    drag(*board, {{1, 1}, {1, 2}, {1, 3}});
    ASSERT_EQ(board->exitsInFlight(), 1u);
    auto kept = board;
    auto stage = player.stage();
    root->gotoAndStop(rt::Value("menu"));
    EXPECT_FALSE(TweenEngine::isTweening(rt::Value(kept->mcc())));
    EXPECT_FALSE(stage->hasListener(rt::MouseEvent::MOUSE_DOWN, static_cast<WordChainBoard*>(kept.get()),
                                    &WordChainBoard::startDrawing));
    const double before = kept->score->value();
    player.wait(2000);
    EXPECT_EQ(kept->exitsInFlight(), 1u);  // its tiles never left: no refill ran after the game was left
    EXPECT_EQ(kept->score->value(), before);
}

}  // namespace
}  // namespace lark::test
