// Game 52, WORD TOWER: words with and without a multiplier, the tiles they uncover, the mixes, saving and
// resuming a tower through the dialog (and the menu's notice), starting afresh, the cleared tower's bonus,
// no dialog in multiplayer turns or a challenge, a stored tower that is not a tower, and the cell codes.
#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/WordTowerGame.h"
#include "runtime/store/Json.h"
#include "runtime/value/Array.h"
#include "shared/letters/VowelRule.h"
#include "tests/games/letter_building/LetterBuildingFixture.h"

namespace lark::test {
namespace {

class Game52 : public LetterBuildingFixture {
protected:
    // Looks up the display object named "game" and casts it; dynamic_pointer_cast yields null when
    // that object is not a WordTowerGame, which start() turns into a failed assertion.
    std::shared_ptr<WordTowerGame> game() const { return std::dynamic_pointer_cast<WordTowerGame>(player.find("game")); }
    void start(const std::map<std::string, std::string>& stores = {}) {
        bootToMenu(stores);
        // The menu must already be showing (bootToMenu) before playFromSaved opens game 52; stored
        // towers passed in `stores` are then read while the game starts.
        root->playFromSaved(rt::Value(52));
        // A fatal assertion inside a void helper returns only from the helper, so a test that
        // calls start() still runs on after this failure.
        ASSERT_TRUE(game());
    }
    std::shared_ptr<Tile53> at(int row, int col) const {
        // Rows come first, then columns, so at(1, 5) is the tile in row 1 under column 5 of row 0.
        return game()->grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    // Letters and colours on the tiles of a row.
    void lay(int row, const std::string& letters, const std::vector<int>& colours) {
        // `colours` needs at least one entry per letter. The value goes both into the tile's "f"
        // field and onto its bc clip's frame, so the game sees the same colour either way.
        for (std::size_t i = 0; i < letters.size(); ++i) {
            auto t = at(row, static_cast<int>(i));
            TileRowWordGame::setLetter(t, letters.substr(i, 1));
            t->set("f", rt::Value(colours[i]));
            t->bc()->gotoAndStop(rt::Value(colours[i]));
        }
    }
    // A press on the word display, at its centre.
    void pressWord() {
        // The word clip's origin is turned into stage coordinates, so the press lands on the clip
        // wherever the layout puts it.
        auto p = game()->mcWord()->localToGlobal({0, 0});
        player.pressAt(p.x, p.y);
    }
    // Row and column digits are joined with no separator, so tap(1, 5) presses "game.holder.t_15".
    void tap(int row, int col) { player.press("game.holder.t_" + std::to_string(row) + std::to_string(col)); }
    // A stored tower: every cell empty but the given ones of row 0.
    static std::string tower(const std::vector<std::string>& row0, double score, double skips,
                             const std::string& below = "0") {
        // Builds a save string with WordTowerGame::kRows rows of kColumns cells. Row 0 takes the
        // quoted codes in `row0` and 0 after them, row 1 takes `below` as raw JSON, and every
        // other row is 0. For example, tower({"C1"}, 40, 2) starts with ["C1",0,…], then a row of
        // 0s.
        std::string rows = "[";
        for (int r = 0; r < WordTowerGame::kRows; ++r) {
            rows += r ? ",[" : "[";
            for (int c = 0; c < WordTowerGame::kColumns; ++c) {
                // `below` is written unquoted, so "2" gives a number the save check must reject,
                // not a string.
                std::string cell = r == 0 && static_cast<std::size_t>(c) < row0.size() ? "\"" + row0[c] + "\"" : (r == 1 ? below : "0");
                rows += (c ? "," : "") + cell;
            }
            rows += "]";
        }
        rows += "]";
        return "{\"wordtower\": " + rows + ", \"wordtower_score\": " + LetterGameClips::number(score) +
               ", \"wordtower_skips\": " + LetterGameClips::number(skips) + ", \"wordtower_freshsave\": 0}";
    }
};

TEST_F(Game52, AFreshTowerHasTwoVowelsOnTopAndLocksBelow) {
    // With no stored tower, no dialog appears; the board starts with 70 tiles, row 0 open and row
    // 1 locked.
    start();
    EXPECT_FALSE(game()->dialogSave()->visible());
    int vowels = 0;
    for (int c = 0; c < 7; ++c) {
        vowels += VowelRule::isVowel(TileRowWordGame::letterOf(at(0, c)));
        EXPECT_FALSE(at(0, c)->mclock()->visible());
        EXPECT_TRUE(at(1, c)->mclock()->visible());
    }
    EXPECT_EQ(vowels, 2);
    EXPECT_EQ(game()->all.size(), 70u);
    // The save button stays hidden until a word has been booked.
    EXPECT_FALSE(game()->btnSave()->visible());
}

TEST_F(Game52, AWordWithoutAMultiplierTakesItsTilesAndUncoversTheOnesBelow) {
    start();
    lay(0, "CATSHOP", {1, 2, 3, 4, 2, 3, 4});
    tap(0, 0);
    // One letter already shows "+8", and box(1) sits at x 0. After three letters the preview reads
    // "+12", and the booked score equals it.
    EXPECT_EQ(game()->tf_score()->text(), "+8");
    EXPECT_DOUBLE_EQ(game()->box(1)->x(), 0);
    tap(0, 1);
    tap(0, 2);
    EXPECT_EQ(game()->word, "CAT");
    EXPECT_EQ(game()->tf_score()->text(), "+12");
    EXPECT_TRUE(game()->mcWord()->getChildByName("info")->visible());
    // A locked tile ignores taps.
    tap(1, 5);
    EXPECT_EQ(game()->word, "CAT");
    // Booking takes the three tiles: `removed` counts them and the save button appears. Only the
    // tiles under columns 0–2 unlock, each with its point value shown, while column 3 stays
    // locked.
    pressWord();
    EXPECT_DOUBLE_EQ(game()->score, 12);
    EXPECT_EQ(game()->tf_total()->text(), "12");
    EXPECT_DOUBLE_EQ(game()->removed, 3);
    EXPECT_TRUE(game()->btnSave()->visible());
    for (int c = 0; c < 3; ++c) {
        auto below = at(1, c);
        EXPECT_FALSE(below->mclock()->visible());
        EXPECT_DOUBLE_EQ(below->get("point").toNumber(), TileRowWordGame::getPointsen(TileRowWordGame::letterOf(below)));
        EXPECT_EQ(below->tf_point()->text(), LetterGameClips::number(below->get("point").toNumber()));
    }
    EXPECT_TRUE(at(1, 3)->mclock()->visible());
    // After 400 ms the taken tile has shrunk to scale 0, and cellCode then writes it as the empty
    // code 0.
    player.wait(400);
    EXPECT_DOUBLE_EQ(at(0, 0)->scaleX(), 0);
    EXPECT_EQ(WordTowerGame::cellCode(*at(0, 0)), rt::Value(0));
}

TEST_F(Game52, TheMultiplierAndTakingTheLastTileBack) {
    start();
    lay(0, "ETASHOP", {1, 2, 1, 4, 2, 3, 4});
    tap(0, 0);
    // E, T, A build +1, +3, then +10, and the third letter puts "2x" on all three boxes.
    EXPECT_EQ(game()->tf_score()->text(), "+1");
    tap(0, 1);
    EXPECT_EQ(game()->tf_score()->text(), "+3");
    tap(0, 2);
    EXPECT_EQ(game()->tf_score()->text(), "+10");
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(game()->box(n)->child<rt::TextField>("tf_combo")->text(), "2x");
    // Only the last tile comes back.
    tap(0, 0);
    EXPECT_EQ(game()->word, "ETA");
    tap(0, 2);
    EXPECT_EQ(game()->tf_score()->text(), "+3");
    for (int n = 1; n <= 2; ++n) EXPECT_EQ(game()->box(n)->child<rt::TextField>("tf_combo")->text(), "");
    tap(0, 1);
    tap(0, 0);
    EXPECT_EQ(game()->tf_score()->text(), "");
    // "EAT" with E and A of one colour (T plain after them): the tiles stay with new letters; nothing is taken.
    tap(0, 0);
    tap(0, 2);
    tap(0, 1);
    EXPECT_EQ(game()->tf_score()->text(), "+8");
    // Key 32 (space) books the word just as a press on the word display does.
    player.key(32);
    EXPECT_DOUBLE_EQ(game()->score, 8);
    EXPECT_DOUBLE_EQ(game()->removed, 0);
    EXPECT_DOUBLE_EQ(at(0, 0)->scaleX(), WordTowerGame::kTileScale);
    EXPECT_TRUE(at(1, 0)->mclock()->visible());
    // A background tap clears a word being built.
    tap(0, 3);
    // This point is taken to be off every tile and off the word display.
    player.pressAt(86, 78);
    EXPECT_EQ(game()->word, "");
}

TEST_F(Game52, ThreeMixesRedrawThePlayableLetters) {
    start();
    for (int m = 1; m <= 3; ++m) {
        // Each mix redraws row 0 with two or three plain vowels and lowers the skip count shown on
        // the button: 2, 1, 0.
        player.press("game.btnMix");
        int vowels = 0;
        for (int c = 0; c < 7; ++c) vowels += LetterGameClips::isPlainVowel(TileRowWordGame::letterOf(at(0, c)));
        EXPECT_TRUE(vowels == 2 || vowels == 3) << vowels;
        EXPECT_EQ(player.read("game.btnMix.tf_skip.text").toString(), "SKIPS " + std::to_string(3 - m));
    }
    // After the third mix the button is gone and the combo clip shows its "new" label.
    EXPECT_FALSE(game()->btnMix()->visible());
    EXPECT_EQ(game()->mcCombo()->currentLabel(), "new");
}

TEST_F(Game52, SaveShowsTheMenuNoticeAndContinueResumesTheTower) {
    start();
    lay(0, "CATSHOP", {1, 2, 3, 4, 2, 3, 4});
    tap(0, 0);
    tap(0, 1);
    tap(0, 2);
    pressWord();
    // One frame passes after booking so the save button is shown before it is pressed.
    player.frames(1);
    player.press("game.btnSave");
    EXPECT_EQ(root->currentLabel(), "menu");
    auto saved = onDisk("savedgame11");
    EXPECT_DOUBLE_EQ(saved.get("wordtower_score").toNumber(), 12);
    // Skips are still 3 because no mix was used.
    EXPECT_DOUBLE_EQ(saved.get("wordtower_skips").toNumber(), 3);
    // The menu announced it once.
    EXPECT_DOUBLE_EQ(root->savedGames->data()->get("wordtower_freshsave").toNumber(), 0);
    const rt::Value board = saved.get("wordtower");
    // The stored board, score and skips pass the same check the game uses before it offers a
    // tower.
    EXPECT_TRUE(WordTowerGame::validSave(board, rt::Value(12), rt::Value(3)));
    // Shrinking tiles were saved as empty, the uncovered ones as letters with their colour digit.
    EXPECT_EQ(board[0][0], rt::Value(0));
    EXPECT_TRUE(board[1][0].isString());
    // Cell code 1 marks a tile still locked: column 4 of row 1 was never uncovered.
    EXPECT_EQ(board[1][4], rt::Value(1));
    EXPECT_EQ(board[0][3], rt::Value("S4"));

    root->playFromSaved(rt::Value(52));
    EXPECT_TRUE(game()->dialogSave()->visible());
    EXPECT_FALSE(root->getChildByName("btnMute")->visible());
    // While the dialog is up, no tiles exist and the mute button is hidden; the dialog's btn1
    // resumes the game.
    EXPECT_TRUE(game()->all.empty());
    player.press("game.dialogSave.btn1");
    EXPECT_FALSE(game()->dialogSave()->visible());
    EXPECT_TRUE(root->getChildByName("btnMute")->visible());
    EXPECT_DOUBLE_EQ(game()->score, 12);
    EXPECT_EQ(game()->tf_total()->text(), "12");
    EXPECT_EQ(player.read("game.btnMix.tf_skip.text").toString(), "SKIPS 3");
    EXPECT_DOUBLE_EQ(game()->removed, 3);
    EXPECT_EQ(TileRowWordGame::letterOf(at(0, 3)), "S");
    // The colour digit of "S4" becomes the bc frame, and row 2 is still locked after the restore.
    EXPECT_EQ(at(0, 3)->bc()->currentFrame(), 4);
    EXPECT_TRUE(at(2, 0)->mclock()->visible());
    // Ending the game books the score and the tower is no longer offered.
    player.press("game.btnSubmit");
    expectBooked(52, 12);
    // Submitting books 12 and zeroes the stored score, so the next start offers no dialog.
    EXPECT_DOUBLE_EQ(onDisk("savedgame11").get("wordtower_score").toNumber(), 0);
    root->playFromSaved(rt::Value(52));
    EXPECT_FALSE(game()->dialogSave()->visible());
}

TEST_F(Game52, NewGameInTheDialogClearsOnlyTheSavedScore) {
    start({{"savedgame11", tower({"C1", "A2", "T3"}, 40, 2)}});
    ASSERT_TRUE(game()->dialogSave()->visible());
    // btn2 starts afresh: only the stored score goes to 0, while the skips (2) and the board codes
    // stay on disk.
    player.press("game.dialogSave.btn2");
    EXPECT_FALSE(game()->dialogSave()->visible());
    EXPECT_TRUE(root->getChildByName("btnMute")->visible());
    auto saved = onDisk("savedgame11");
    EXPECT_DOUBLE_EQ(saved.get("wordtower_score").toNumber(), 0);
    EXPECT_DOUBLE_EQ(saved.get("wordtower_skips").toNumber(), 2);
    EXPECT_EQ(saved.get("wordtower")[0][0], rt::Value("C1"));
    EXPECT_DOUBLE_EQ(game()->score, 0);
    EXPECT_DOUBLE_EQ(game()->removed, 0);
}

TEST_F(Game52, ClearingTheTowerAddsFiveHundred) {
    start({{"savedgame11", tower({"C1", "A2", "T3"}, 40, 0)}});
    player.press("game.dialogSave.btn1");
    // Only three of the 70 cells hold letters, so the resumed tower counts 67 as already removed.
    EXPECT_DOUBLE_EQ(game()->removed, 67);
    EXPECT_EQ(player.read("game.btnMix.tf_skip.text").toString(), "SKIPS 0");
    tap(0, 0);
    tap(0, 1);
    tap(0, 2);
    pressWord();
    // Taking the last three tiles clears the tower: the saved 40, plus 12 for CAT, plus the 500
    // bonus.
    EXPECT_DOUBLE_EQ(game()->score, 40 + 12 + 500);
    EXPECT_EQ(game()->mcCombo()->currentLabel(), "complete");
    // The game goes on until the player ends it.
    EXPECT_EQ(root->currentLabel(), "g52");
}

TEST_F(Game52, NoDialogInMultiplayerOrAChallenge) {
    const std::string stored = tower({"C1", "A2", "T3"}, 40, 2);
    start({{"savedgame11", stored}});
    root->gotoAndStop(rt::Value("menu"));
    // With the multiplayer flag set, a valid stored tower is ignored and a fresh 70-tile tower is
    // dealt.
    root->multiplayer = 1;
    root->playFromSaved(rt::Value(52));
    EXPECT_FALSE(game()->dialogSave()->visible());
    EXPECT_EQ(game()->all.size(), 70u);
    root->multiplayer = 0;
    root->gotoAndStop(rt::Value("menu"));
    root->startChallenge(rt::Value(52), rt::Value(1000), rt::Value(9003), rt::Value(5));
    EXPECT_FALSE(game()->dialogSave()->visible());
    // The challenge start leaves the stored score of 40 untouched.
    EXPECT_DOUBLE_EQ(root->savedGames->data()->get("wordtower_score").toNumber(), 40);
}

TEST_F(Game52, AStoredTowerThatIsNoTowerIsNotOffered) {
    const std::vector<std::string> bad{
        tower({"C1", "A2", "T3"}, 0, 2),        tower({"C1", "A2", "T3"}, -5, 2),
        tower({"C1", "A2", "T3"}, 40, 4),       tower({"C1", "A2", "T3"}, 40, 1.5),
        tower({"c1", "A2", "T3"}, 40, 2),       tower({"C5", "A2", "T3"}, 40, 2),
        tower({"C12", "A2", "T3"}, 40, 2),      tower({"C1", "A2", "T3"}, 40, 2, "2"),
        "{\"wordtower\": [[1,1],[1,1]], \"wordtower_score\": 40, \"wordtower_skips\": 2}",
        "{\"wordtower\": \"x\", \"wordtower_score\": 40, \"wordtower_skips\": 2}",
        "{\"wordtower_score\": \"40\", \"wordtower_skips\": 2}",
    };
    // The stores, in order, have: score 0; negative score; 4 skips; fractional skips; a lowercase
    // letter; colour digit 5; a three-character code; code 2 in row 1; a board of the wrong shape;
    // a string board; and no board with a string score.
    for (const auto& store : bad) {
        SCOPED_TRACE(store);
        // The fixture is torn down and booted again so each bad store starts from a fresh runtime.
        TearDown();
        bootToMenu({{"savedgame11", store}});
        // The store is captured as JSON before the game starts, so any rewrite by the game would
        // change it.
        const std::string before = rt::toJson(root->savedGames->dataValue());
        root->playFromSaved(rt::Value(52));
        EXPECT_FALSE(game()->dialogSave()->visible());
        EXPECT_EQ(game()->all.size(), 70u);
        // The store is left as it was.
        EXPECT_EQ(rt::toJson(root->savedGames->dataValue()), before);
    }
}

TEST_F(Game52, TheHelpPanelDropsInAndSlidesAway) {
    start();
    player.press("game.btnHelp");
    // The help button drops the panel straight to kHelpShownY; a press on the panel slides it back
    // to kHelpHiddenY within 600 ms.
    EXPECT_DOUBLE_EQ(game()->howto()->y(), WordTowerGame::kHelpShownY);
    player.press("game.howto");
    player.wait(600);
    EXPECT_DOUBLE_EQ(game()->howto()->y(), WordTowerGame::kHelpHiddenY);
}

TEST(WordTowerCells, CodesBothWays) {
    // 0 (empty) and 1 (locked) are the only valid numbers; a string must be an uppercase letter
    // followed by a colour digit from 1 to 4. Other numbers, bare letters, digits 0 or 5,
    // lowercase, reversed order, the empty string, null and booleans are all rejected.
    EXPECT_TRUE(WordTowerGame::validCell(rt::Value(0)));
    EXPECT_TRUE(WordTowerGame::validCell(rt::Value(1)));
    EXPECT_TRUE(WordTowerGame::validCell(rt::Value("E3")));
    EXPECT_TRUE(WordTowerGame::validCell(rt::Value("Z4")));
    for (const rt::Value& v : {rt::Value(2), rt::Value("E"), rt::Value("E0"), rt::Value("E5"), rt::Value("e1"),
                               rt::Value("1E"), rt::Value(""), rt::Value(), rt::Value(true)})
        EXPECT_FALSE(WordTowerGame::validCell(v)) << v.toString();
}

}  // namespace
}  // namespace lark::test
