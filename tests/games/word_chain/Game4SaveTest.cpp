// Game 4's saved board: saving after a word, the offer at the next start, "load" and "new", no offer in a
// challenge or a multiplayer turn, and stored boards that are not boards of this game.
#include "runtime/value/Array.h"
#include "tests/games/word_chain/Game4Fixture.h"

namespace lark::test {
namespace {

class Game4Save : public Game4Fixture {
protected:
    // A game with one word (EAT, 35 points) saved 7 seconds in.
    std::vector<std::string> playAndSave() {
        start();
        historyBefore = json(stored("progress4"));
        paintStripes(*board);
        word({{2, 2}, {3, 3}, {4, 4}}, "EAT");
        drag(*board, {{2, 2}, {3, 3}, {4, 4}});
        EXPECT_TRUE(board->btnSave()->visible());
        player.wait(400);
        std::vector<std::string> letters;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 6; ++j) letters.push_back(board->cell(i, j)->letter);
        player.press("game4.game.btnSave");
        return letters;
    }
    std::string historyBefore;
};

TEST_F(Game4Save, TheSaveButtonStoresTheBoardAndReturnsToTheMenu) {
    auto letters = playAndSave();
    EXPECT_EQ(root->currentLabel(), "menu");
    auto boardSaved = saved("wordconnect").asArray();
    ASSERT_TRUE(boardSaved);
    ASSERT_EQ(boardSaved->length(), 120u);
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(boardSaved->at(4 * k).toString(), letters[k]);
        EXPECT_EQ(boardSaved->at(4 * k + 1).toNumber(), (k / 6) * 90);
        EXPECT_EQ(boardSaved->at(4 * k + 2).toNumber(), (k % 6) * 90);
    }
    EXPECT_EQ(saved("wordconnect_score").toNumber(), 35);
    EXPECT_GT(saved("wordconnect_limit").toNumber(), 170);
    // The menu has shown its notice and reset the mark.
    EXPECT_EQ(saved("wordconnect_freshsave").toNumber(), 0);
    EXPECT_EQ(json(stored("progress4")), historyBefore);  // nothing booked
}

TEST_F(Game4Save, LoadResumesLettersScoreAndTime) {
    auto letters = playAndSave();
    const double limit = saved("wordconnect_limit").toNumber();
    root->playFromSaved(rt::Value(4));
    bind();
    ASSERT_TRUE(board->dialogSave()->visible());
    EXPECT_TRUE(host->blocker()->visible());
    player.frames(100);
    EXPECT_EQ(host->lvlInfo()->currentFrame(), 1);  // the countdown waits for the answer
    EXPECT_FALSE(built(board));

    player.press("game4.game.dialogSave.btn1");
    EXPECT_FALSE(board->dialogSave()->visible());
    EXPECT_FALSE(host->blocker()->visible());
    EXPECT_EQ(total(), "35");
    EXPECT_EQ(shownTime(), rt::numberToString(limit));
    untilBuilt(board);
    for (int k = 0; k < 30; ++k) EXPECT_EQ(board->cell(k / 6, k % 6)->letter, letters[k]);
    EXPECT_EQ(seconds(), limit);
    EXPECT_EQ(board->score->value(), 35);
}

TEST_F(Game4Save, NewDiscardsTheSaveAndStartsAFreshBoard) {
    playAndSave();
    root->playFromSaved(rt::Value(4));
    bind();
    player.press("game4.game.dialogSave.btn2");
    EXPECT_EQ(saved("wordconnect_score").toNumber(), 0);
    untilBuilt(board);
    EXPECT_EQ(shownTime(), "180");
    EXPECT_EQ(total(), "0");
    root->gotoAndStop(rt::Value("menu"));
    root->playFromSaved(rt::Value(4));
    bind();
    EXPECT_FALSE(board->dialogSave()->visible());
}

TEST_F(Game4Save, NoOfferInAChallengeOrAMultiplayerTurn) {
    playAndSave();
    root->multiplayer = 1;
    root->playFromSaved(rt::Value(4));
    bind();
    EXPECT_FALSE(board->dialogSave()->visible());
    untilBuilt(board);
    root->multiplayer = 0;
    root->gotoAndStop(rt::Value("menu"));
    root->startChallenge(rt::Value(4), rt::Value(5000), rt::Value(7), rt::Value(1));
    bind();
    EXPECT_FALSE(board->dialogSave()->visible());
    untilBuilt(board);
    EXPECT_EQ(saved("wordconnect_score").toNumber(), 35);  // the save waits for a normal game
}

// A stored board that is not 120 values of (letter, number, number, colour 1 to 4) is never offered: the
// game starts afresh and its saved score goes to 0.
TEST_F(Game4Save, AStoredBoardThatIsNoBoardOfThisGameStartsANewOne) {
    auto board120 = [](const std::function<void(rt::Array&)>& spoil) {
        auto a = rt::Array::make();
        for (int k = 0; k < 30; ++k)
            for (const rt::Value& v : {rt::Value("E"), rt::Value((k / 6) * 90), rt::Value((k % 6) * 90), rt::Value(2)})
                a->push(v);
        spoil(*a);
        return rt::Value(a);
    };
    const std::vector<std::pair<const char*, rt::Value>> cases{
        {"256 values", [] {
             auto a = rt::Array::make();
             for (int k = 0; k < 64; ++k)
                 for (const rt::Value& v : {rt::Value("E"), rt::Value(0), rt::Value(0), rt::Value(1)}) a->push(v);
             return rt::Value(a);
         }()},
        {"colour 5", board120([](rt::Array& a) { a.put(3, rt::Value(5)); })},
        {"empty letter", board120([](rt::Array& a) { a.put(0, rt::Value("")); })},
        {"position as text", board120([](rt::Array& a) { a.put(1, rt::Value("90")); })},
        {"not an array", rt::Value("board")},
    };
    for (const auto& [what, stored] : cases) {
        SCOPED_TRACE(what);
        TearDown();
        rt::Value data = rt::Value::newObject();
        data.set("wordconnect", stored);
        data.set("wordconnect_score", rt::Value(240));
        data.set("wordconnect_limit", rt::Value(93));
        boot({{"savedgame11", rt::toJson(data)}});
        waitFor("menu");
        root->playFromSaved(rt::Value(4));
        bind();
        EXPECT_FALSE(board->dialogSave()->visible());
        EXPECT_EQ(onDisk("savedgame11").get("wordconnect_score").toNumber(), 0);
        untilBuilt(board);
        EXPECT_EQ(shownTime(), "180");
    }
}

}  // namespace
}  // namespace lark::test
