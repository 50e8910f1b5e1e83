// Game 69 saves under keys of its own and offers its board back: "load" brings back the letters, the score
// and the scored paths (which do not score again), "new" voids the save, and game 4's saved board is never
// touched. A booked game voids its save; a stored board that is not 256 values of tiles is never offered.
#include "runtime/value/Array.h"
#include "tests/games/word_chain/Game69Fixture.h"

namespace lark::test {
namespace {

const WordChainFixture::Cells kSavedRow{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};

class Game69Save : public Game69Fixture {
protected:
    // Game 4's save of an earlier visit, then game 69 with HOUSE (103), saved.
    std::vector<std::string> playAndSave() {
        rt::Value data = rt::Value::newObject();
        auto four = rt::Array::make();
        for (int k = 0; k < 30; ++k)
            for (const rt::Value& v : {rt::Value("R"), rt::Value((k / 6) * 90), rt::Value((k % 6) * 90), rt::Value(3)})
                four->push(v);
        data.set("wordconnect", rt::Value(four));
        data.set("wordconnect_score", rt::Value(240));
        data.set("wordconnect_limit", rt::Value(93));
        data.set("wordconnect_freshsave", rt::Value(0));
        boot({{"savedgame11", rt::toJson(data)}});
        waitFor("menu");
        gameFourBefore = rt::toJson(root->savedGames->dataValue().get("wordconnect"));
        root->playFromSaved(rt::Value(69));
        bind();
        EXPECT_FALSE(board->dialogSave()->visible());
        untilBuilt(board);
        spell(*board, kSavedRow, "HOUSE");
        drag(*board, kSavedRow);
        std::vector<std::string> letters;
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) letters.push_back(board->cell(i, j)->letter);
        player.press("game69.game.btnSave");
        return letters;
    }
    std::string gameFourBefore;
};

TEST_F(Game69Save, SavesUnderItsOwnKeysAndLeavesGameFoursSave) {
    auto letters = playAndSave();
    EXPECT_EQ(root->currentLabel(), "menu");
    auto a = saved("everywhere").asArray();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->length(), 256u);
    for (std::size_t k = 0; k < 64; ++k) {
        EXPECT_EQ(a->at(4 * k).toString(), letters[k]);
        EXPECT_EQ(a->at(4 * k + 1).toNumber(), static_cast<double>(k / 8) * 55);
        EXPECT_EQ(a->at(4 * k + 2).toNumber(), static_cast<double>(k % 8) * 55);
    }
    EXPECT_EQ(saved("everywhere_score").toNumber(), 103);
    EXPECT_EQ(json(saved("everywhere_found")), R"(["0111213141"])");
    EXPECT_EQ(json(saved("wordconnect")), gameFourBefore);
    EXPECT_EQ(saved("wordconnect_score").toNumber(), 240);
    EXPECT_EQ(saved("wordconnect_freshsave").toNumber(), 0);  // the menu has shown its notice
}

TEST_F(Game69Save, LoadBringsBackLettersScoreAndScoredPaths) {
    auto letters = playAndSave();
    root->playFromSaved(rt::Value(69));
    bind();
    ASSERT_TRUE(board->dialogSave()->visible());
    EXPECT_TRUE(host->blocker()->visible());
    player.frames(100);
    EXPECT_FALSE(built(board));
    player.press("game69.game.dialogSave.btn1");
    EXPECT_EQ(total(), "103");
    untilBuilt(board);
    for (std::size_t k = 0; k < 64; ++k) EXPECT_EQ(board->cell(k / 8, k % 8)->letter, letters[k]);
    EXPECT_FALSE(board->canvas()->graphics().commands().empty());
    EXPECT_EQ(board->currColor, 1);
    // The saved path does not score again; a new word adds to the resumed score.
    drag(*board, kSavedRow, false);
    EXPECT_EQ(banner(), "ALREADY FOUND!");
    auto p = at(*board, 4, 1);
    player.up(p.x, p.y);
    EXPECT_EQ(total(), "103");
    spell(*board, {{0, 6}, {1, 6}, {2, 6}}, "CAT");
    drag(*board, {{0, 6}, {1, 6}, {2, 6}});
    EXPECT_EQ(total(), "145");
    player.press("game69.btnExit");
    player.press("game69.mcDialog.btn1");
    EXPECT_EQ(stored("g69").toNumber(), 145);
    EXPECT_EQ(saved("everywhere_score").toNumber(), 0);  // booked: cannot be resumed and booked again
    EXPECT_EQ(saved("wordconnect_score").toNumber(), 240);
}

TEST_F(Game69Save, NewVoidsTheSaveAndNoOfferInAChallenge) {
    playAndSave();
    root->startChallenge(rt::Value(69), rt::Value(5000), rt::Value(3), rt::Value(1));
    bind();
    EXPECT_FALSE(board->dialogSave()->visible());
    root->challenge = false;
    root->gotoAndStop(rt::Value("menu"));
    root->playFromSaved(rt::Value(69));
    bind();
    ASSERT_TRUE(board->dialogSave()->visible());
    player.press("game69.game.dialogSave.btn2");
    EXPECT_EQ(saved("everywhere_score").toNumber(), 0);
    EXPECT_EQ(saved("wordconnect_score").toNumber(), 240);
    untilBuilt(board);
    EXPECT_EQ(total(), "0");
}

TEST_F(Game69Save, AStoredBoardThatIsNoBoardOfThisGameIsNotOffered) {
    rt::Value data = rt::Value::newObject();
    auto wrong = rt::Array::make();
    for (int k = 0; k < 120; ++k) wrong->push(k % 4 == 0 ? rt::Value("E") : rt::Value(1));
    data.set("everywhere", rt::Value(wrong));
    data.set("everywhere_score", rt::Value(50));
    data.set("everywhere_found", rt::Value::newArray());
    boot({{"savedgame11", rt::toJson(data)}});
    waitFor("menu");
    root->playFromSaved(rt::Value(69));
    bind();
    EXPECT_FALSE(board->dialogSave()->visible());
    EXPECT_EQ(onDisk("savedgame11").get("everywhere_score").toNumber(), 0);
}

}  // namespace
}  // namespace lark::test
