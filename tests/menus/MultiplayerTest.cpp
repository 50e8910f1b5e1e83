// Multiplayer turns: the player editor, the turn and results pages, and the root's "multi" frame that books
// each turn.
#include <cmath>

#include "menus/PlayerEditor.h"
#include "menus/PlayerTurnPanel.h"
#include "tests/menus/MenuFixture.h"
#include "tests/support/Screenshot.h"

namespace lark::test {
namespace {

using rt::Value;
using Editor = lark::PlayerEditor;
using TurnPanel = lark::PlayerTurnPanel;

class Multiplayer : public MenuFixture {
public:
    void start(const std::string& names = "") {
        std::map<std::string, std::string> stores{{"larkspoonpro", R"({"autoSubmit":2})"}};
        if (!names.empty()) stores["names"] = R"({"customNames":)" + names + "}";
        bootToMenu(stores);
    }
    // The help screen of `game`, as the menu opens it.
    void openHelp(int game) {
        if (root->currentLabel() != "menu") root->exit();
        auto button = rt::make<rt::MovieClip>();
        button->set("num", Value(game));
        rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN);
        press.target = button;
        root->startGame(&press);
        ASSERT_EQ(root->currentLabel(), "howto");
    }
    void openEditor(int game = 1) {
        openHelp(game);
        player.press("btnMulti");
        ASSERT_TRUE(visible("mcPlayers"));
        if (visible("mcPlayers.mcHelp")) player.press("mcPlayers.mcHelp.btnExit");
    }
    // Types with the on-screen keys into the selected field.
    void typeName(const std::string& name) {
        const auto& keys = PlayerEditor::keyLetters();
        for (char ch : name) {
            for (std::size_t k = 1; k < keys.size(); ++k)
                if (keys[k][0] == ch) player.press("mcPlayers.btn" + std::to_string(k + 1));
        }
    }
    void enter(int field, const std::string& name) {
        player.press("mcPlayers.f" + std::to_string(field));
        typeName(name);
    }
    // The running game ends with `score`.
    void finish(double score) {
        root->score = score;
        root->gotoAndStop(Value("over"));
    }
    std::string scores() { return rt::toJson(root->customScores); }
    std::string info(const std::string& name) { return text("mcPlayers.info." + name); }
};

TEST_F(Multiplayer, TheHelpOverlayShowsOnTheFirstOpeningOnly) {
    start();
    openHelp(1);
    // The editor is made with the help screen but not shown: nothing is used up yet.
    EXPECT_FALSE(visible("mcPlayers"));
    EXPECT_TRUE(store("players").isUndefined());
    player.press("btnMulti");
    EXPECT_EQ(root->multiplayer, 1);
    EXPECT_TRUE(visible("mcPlayers.mcHelp"));
    EXPECT_NE(onDiskText("larkspoonpro").find("\"players\":1"), std::string::npos);
    player.press("mcPlayers.mcHelp.btnClose");
    EXPECT_FALSE(visible("mcPlayers.mcHelp"));
    player.press("mcPlayers.btnHelp");
    EXPECT_TRUE(visible("mcPlayers.mcHelp"));
    player.press("mcPlayers.mcHelp.btnExit");

    player.press("mcPlayers.btnClose");
    EXPECT_FALSE(visible("mcPlayers"));
    EXPECT_EQ(root->multiplayer, 0);
    EXPECT_EQ(root->currentLabel(), "howto");
    openHelp(1);
    player.press("btnMulti");
    EXPECT_FALSE(visible("mcPlayers.mcHelp"));
}

// The help overlay shades the whole stage and takes every press below it; only its own buttons close it.
TEST_F(Multiplayer, TheHelpOverlayCoversTheWholeEditor) {
    start(R"(["ANN", "BOB", "", "", ""])");
    openHelp(1);
    player.press("btnMulti");
    ASSERT_TRUE(visible("mcPlayers.mcHelp"));
    auto help = player.require("mcPlayers.mcHelp");
    auto onHelp = [&](double x, double y) {
        for (auto t = player.stage()->hitTarget(x, y); t; t = t->parent())
            if (t == help) return true;
        return false;
    };
    for (const char* below : {"btnErase", "btnHelp", "btnClose", "btnPlay", "btn2", "f1"}) {
        rt::Point c = player.centreOf(std::string("mcPlayers.") + below);
        EXPECT_TRUE(onHelp(c.x, c.y)) << below;
    }
    for (double y : {2.0, 350.0, 698.0})
        for (double x : {2.0, 398.0}) EXPECT_TRUE(onHelp(x, y)) << x << ", " << y;
    // A press on ERASE ALL under the shade neither erases nor closes the help.
    rt::Point erase = player.centreOf("mcPlayers.btnErase");
    player.pressAt(erase.x, erase.y);
    EXPECT_TRUE(visible("mcPlayers.mcHelp"));
    EXPECT_EQ(text("mcPlayers.f1.tf"), "ANN");

    auto image = shootAndDecode(player, dir, "editor-help.png");
    ASSERT_NE(image, nullptr);
    // The bottom buttons are shaded like the rest: the PLAY button's green is darkened.
    rt::Point play = player.centreOf("mcPlayers.btnPlay");
    std::uint32_t c = rgbAt(*image, static_cast<int>(play.x) - 30, static_cast<int>(play.y));
    EXPECT_LT((c >> 8) & 0xff, 0x70u) << std::hex << c;
    player.press("mcPlayers.mcHelp.btnExit");
    EXPECT_FALSE(visible("mcPlayers.mcHelp"));
}

// Every key of the editor stands whole on the stage, clear of its edges.
TEST_F(Multiplayer, TheKeysKeepAMarginFromTheStageEdges) {
    start();
    openEditor();
    for (int k = 2; k <= 27; ++k) {
        rt::Rectangle b = player.require("mcPlayers.btn" + std::to_string(k))->getBounds(player.stage().get());
        EXPECT_GE(b.x, 8) << k;
        EXPECT_LE(b.x + b.width, 392) << k;
    }
}

TEST_F(Multiplayer, EveryKeyPressIsSavedAndNamesMoveUpOnReopening) {
    start();
    openEditor();
    EXPECT_EQ(text("mcPlayers.tf_count"), "0 PLAYERS");
    EXPECT_EQ(frameOf("mcPlayers.f1.bc"), Editor::kFieldSelected);
    typeName("ABCDEFGHIJK");
    EXPECT_EQ(text("mcPlayers.f1.tf"), "ABCDEFGHIJ");
    EXPECT_EQ(frameOf("mcPlayers.f1.mcTick"), Editor::kTicked);
    EXPECT_EQ(text("mcPlayers.tf_count"), "1 PLAYER");
    EXPECT_EQ(onDiskText("names"), R"({"customNames":["ABCDEFGHIJ"]})");
    for (int k = 0; k < 11; ++k) player.press("mcPlayers.btnBack");
    EXPECT_EQ(text("mcPlayers.f1.tf"), "");
    EXPECT_EQ(frameOf("mcPlayers.f1.mcTick"), Editor::kTickEmpty);
    EXPECT_EQ(text("mcPlayers.tf_count"), "0 PLAYERS");

    enter(2, "ANNA");
    enter(4, "BOB");
    EXPECT_EQ(frameOf("mcPlayers.f4.bc"), Editor::kFieldSelected);
    EXPECT_EQ(frameOf("mcPlayers.f2.bc"), Editor::kFieldIdle);
    EXPECT_EQ(text("mcPlayers.f2.bc.info"), "");   // a named field shows no hint
    EXPECT_NE(text("mcPlayers.f3.bc.info"), "");   // an empty one does
    EXPECT_EQ(text("mcPlayers.tf_count"), "2 PLAYERS");
    EXPECT_EQ(rt::toJson(root->customNames), R"(["ANNA","BOB"])");
    EXPECT_EQ(onDiskText("names"), R"({"customNames":["ANNA","BOB"]})");
    // The spare key types nothing.
    EXPECT_FALSE(player.find("mcPlayers.btn1")->hasEventListener(rt::MouseEvent::MOUSE_DOWN));

    openEditor();
    EXPECT_EQ(text("mcPlayers.f1.tf"), "ANNA");
    EXPECT_EQ(text("mcPlayers.f2.tf"), "BOB");
    EXPECT_EQ(text("mcPlayers.f3.tf"), "");
    EXPECT_EQ(frameOf("mcPlayers.f2.mcTick"), Editor::kTicked);
    EXPECT_EQ(text("mcPlayers.tf_count"), "2 PLAYERS");
}

TEST_F(Multiplayer, PlayAsksForTwoDistinctNames) {
    struct Case {
        const char* names;
        const char* message;
        int marked;  // fields 1 and 2 on the "not unique" frame
    };
    for (Case c : {Case{"[]", "PLEASE ENTER AT LEAST 2 PLAYERS!", 0},
                   Case{R"(["ANNA"])", "PLEASE ENTER AT LEAST 2 PLAYERS!", 0},
                   Case{R"(["ANNA","anna","BOB"])", "PLEASE ENTER UNIQUE NAMES!", 2}}) {
        start(c.names);
        openEditor();
        player.press("mcPlayers.btnPlay");
        EXPECT_TRUE(visible("mcPlayers.info")) << c.names;
        EXPECT_EQ(frameOf("mcPlayers.info"), TurnPanel::kMessage) << c.names;
        EXPECT_EQ(info("help"), c.message) << c.names;
        bool bothMarked = frameOf("mcPlayers.f1.bc") == Editor::kFieldNotUnique &&
                          frameOf("mcPlayers.f2.bc") == Editor::kFieldNotUnique;
        EXPECT_EQ(bothMarked ? 2 : 0, c.marked) << c.names;
        EXPECT_EQ(scores(), "[]") << c.names;
        player.press("mcPlayers.info.btnClose");
        EXPECT_FALSE(visible("mcPlayers.info")) << c.names;
        player.press("mcPlayers.f3");
        EXPECT_NE(frameOf("mcPlayers.f1.bc"), Editor::kFieldNotUnique) << c.names;
        player.shutdown();
        TearDown();
    }
}

TEST_F(Multiplayer, EraseAllEmptiesTheFieldsTheStoreAndTheRound) {
    start(R"(["ANNA","BOB"])");
    openEditor();
    player.press("mcPlayers.btnPlay");
    ASSERT_EQ(scores(), R"([["ANNA",0],["BOB",0]])");
    player.press("mcPlayers.info.btnClose");
    player.press("mcPlayers.btnErase");
    EXPECT_EQ(text("mcPlayers.f1.tf"), "");
    EXPECT_EQ(text("mcPlayers.f2.tf"), "");
    EXPECT_EQ(frameOf("mcPlayers.f1.bc"), Editor::kFieldSelected);
    EXPECT_EQ(text("mcPlayers.tf_count"), "0 PLAYERS");
    EXPECT_EQ(rt::toJson(root->customNames), "[]");
    EXPECT_EQ(scores(), "[]");
    EXPECT_EQ(onDiskText("names"), R"({"customNames":[]})");
    EXPECT_FALSE(visible("mcPlayers.info"));
}

// The whole road: three players, three turns, the ranking; nothing of it booked as a result.
TEST_F(Multiplayer, AThreePlayerRoundRunsToTheResults) {
    start();
    openEditor(1);
    enter(1, "ANNA");
    enter(2, "BOB");
    enter(3, "CY");
    root->relax = 1;
    Value totalBefore = store("total"), bestBefore = store("g1");

    player.press("mcPlayers.btnPlay");
    ASSERT_EQ(frameOf("mcPlayers.info"), TurnPanel::kTurn);
    EXPECT_EQ(info("tf_name"), "ANNA!");
    EXPECT_EQ(info("tf_prev"), "PLAYER 1");
    EXPECT_EQ(info("tf_score"), "");
    player.press("mcPlayers.info.btnReady");
    EXPECT_EQ(root->currentLabel(), "g1");
    EXPECT_EQ(root->relax, 0);

    finish(120);
    ASSERT_EQ(root->currentLabel(), "multi");
    EXPECT_EQ(scores(), R"([["ANNA",120],["BOB",0],["CY",0]])");
    EXPECT_EQ(root->currentPlayer, 1);
    EXPECT_TRUE(visible("mcPlayers.info"));
    EXPECT_EQ(frameOf("mcPlayers.info"), TurnPanel::kTurn);
    EXPECT_EQ(info("tf_name"), "BOB!");
    EXPECT_EQ(info("tf_prev"), "ANNA SCORED:");
    EXPECT_EQ(info("tf_score"), "120 POINTS");

    player.press("mcPlayers.info.btnReady");
    ASSERT_EQ(root->currentLabel(), "g1");
    finish(80);
    EXPECT_EQ(info("tf_name"), "CY!");
    EXPECT_EQ(info("tf_score"), "80 POINTS");
    player.press("mcPlayers.info.btnReady");
    finish(200);
    EXPECT_EQ(root->currentPlayer, 3);
    ASSERT_EQ(frameOf("mcPlayers.info"), TurnPanel::kResults);
    EXPECT_EQ(info("tf_name"), "1. CY\n2. ANNA\n3. BOB\n");
    EXPECT_EQ(info("tf_score"), "200\n120\n80\n");
    EXPECT_EQ(scores(), R"([["CY",200],["ANNA",120],["BOB",80]])");

    EXPECT_EQ(rt::toJson(store("total")), rt::toJson(totalBefore));
    EXPECT_EQ(rt::toJson(store("g1")), rt::toJson(bestBefore));
    EXPECT_EQ(onDiskText("names"), R"({"customNames":["ANNA","BOB","CY"]})");

    // A result that arrives after the round is complete has no pair to go into.
    root->gotoAndStop(Value("g1"));
    finish(999);
    EXPECT_EQ(root->currentLabel(), "multi");
    EXPECT_EQ(scores(), R"([["CY",200],["ANNA",120],["BOB",80]])");
    EXPECT_EQ(root->currentPlayer, 3);
    EXPECT_EQ(frameOf("mcPlayers.info"), TurnPanel::kResults);

    // Another round: the first round's turn order, scores back to 0.
    player.press("mcPlayers.info.btnAgain");
    EXPECT_EQ(scores(), R"([["ANNA",0],["BOB",0],["CY",0]])");
    EXPECT_EQ(root->currentPlayer, 0);
    EXPECT_EQ(frameOf("mcPlayers.info"), TurnPanel::kTurn);
    EXPECT_EQ(info("tf_name"), "ANNA!");
    EXPECT_EQ(info("tf_prev"), "PLAYER 1");

    player.press("mcPlayers.info.btnClose");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(root->multiplayer, 0);
}

TEST_F(Multiplayer, EqualScoresKeepTheTurnOrder) {
    struct Case {
        std::vector<double> scores;
        const char* ranked;
    };
    for (const Case& c : {Case{{50, 50, 10}, "ABC"}, Case{{10, 50, 50}, "BCA"}, Case{{7, 7, 7}, "ABC"},
                          Case{{NAN, 5, -15}, "BCA"}, Case{{300, 120, 45}, "ABC"}, Case{{45, 120, 300}, "CBA"}}) {
        std::vector<Value> pairs;
        for (std::size_t k = 0; k < c.scores.size(); ++k)
            pairs.push_back(Value::newArray({Value(std::string(1, static_cast<char>('A' + k))), Value(c.scores[k])}));
        Value list = Value::newArray(pairs);
        PlayerTurnPanel::rank(list);
        std::string order;
        for (int k = 0; k < 3; ++k) order += list[k][0].toString();
        EXPECT_EQ(order, c.ranked);
    }
}

TEST_F(Multiplayer, TheResultsRankEqualScoresInTurnOrder) {
    start(R"(["ANNA","BOB"])");
    openEditor();
    player.press("mcPlayers.btnPlay");
    player.press("mcPlayers.info.btnReady");
    finish(70);
    player.press("mcPlayers.info.btnReady");
    finish(70);
    EXPECT_EQ(info("tf_name"), "1. ANNA\n2. BOB\n");
    player.press("mcPlayers.info.btnClose2");
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(root->multiplayer, 0);
}

TEST_F(Multiplayer, LeavingTheFirstTurnPageReturnsToTheEditor) {
    start(R"(["ANNA","BOB"])");
    openEditor();
    player.press("mcPlayers.btnPlay");
    player.press("mcPlayers.info.btnClose");
    EXPECT_EQ(root->currentLabel(), "howto");
    EXPECT_TRUE(visible("mcPlayers"));
    EXPECT_FALSE(visible("mcPlayers.info"));
    EXPECT_EQ(frameOf("mcPlayers.info"), TurnPanel::kMessage);
    EXPECT_EQ(root->multiplayer, 1);
}

// The help pages 26 and 27 are the ANTONYMS and THE HEARTS choosers, while the games 26 and 27 are
// SYNONYMS 2 and 3: a round started on a chooser page plays the family's first mode.
TEST_F(Multiplayer, ARoundStartedOnAChooserPagePlaysThatFamily) {
    struct Case {
        int page;
        const char* frame;
    };
    for (Case c : {Case{26, "g28"}, Case{27, "g31"}, Case{25, "g25"}, Case{55, "g55"}, Case{12, "g12"}}) {
        start(R"(["ANNA","BOB"])");
        openEditor(c.page);
        player.press("mcPlayers.btnPlay");
        player.press("mcPlayers.info.btnReady");
        EXPECT_EQ(root->currentLabel(), c.frame) << c.page;
        // The next turns play the game the first one played.
        finish(10);
        player.press("mcPlayers.info.btnReady");
        EXPECT_EQ(root->currentLabel(), c.frame) << c.page;
        player.shutdown();
        TearDown();
    }
}

// Leaving a game through its own exit does not end the round: the next result of any game is booked as
// the waiting player's turn, and the "multi" frame shows the next player's page.
TEST_F(Multiplayer, AGameLeftThroughItsOwnExitLeavesTheRoundWaiting) {
    start(R"(["ANNA","BOB"])");
    openEditor(1);
    player.press("mcPlayers.btnPlay");
    player.press("mcPlayers.info.btnReady");
    ASSERT_EQ(root->currentLabel(), "g1");
    root->exit(nullptr);  // a game's own exit button
    ASSERT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(root->multiplayer, 1);

    root->gameMode = 13;
    root->gotoAndStop(Value("g13"));
    finish(33);
    EXPECT_EQ(root->currentLabel(), "multi");
    EXPECT_EQ(scores(), R"([["ANNA",33],["BOB",0]])");
    EXPECT_EQ(info("tf_name"), "BOB!");
    EXPECT_EQ(info("tf_prev"), "ANNA SCORED:");
    // The editor's own close button between turns ends the round at the menu.
    auto editor = std::dynamic_pointer_cast<PlayerEditor>(player.find("mcPlayers"));
    ASSERT_TRUE(editor);
    rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN);
    editor->closeMe(press);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(root->multiplayer, 0);
}

}  // namespace
}  // namespace lark::test
