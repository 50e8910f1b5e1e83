// Game 58's saved level, the store "spellingfast": what the entry writes, what the continue dialog offers and
// does, what a completed level saves, and a save that cannot be written: the store reports it, the game plays
// on, and the level panel does not claim that the level was saved.
#include <vector>

#include "runtime/value/Trace.h"
#include "tests/games/spelling_judgement/Game58Fixture.h"

namespace lark::test {
namespace {

using rt::Value;

class Game58Save : public Game58Fixture {
protected:
    void TearDown() override {
        rt::SharedObject::setBeforeRenameHook(nullptr);
        rt::setTraceSink(nullptr);
        Game58Fixture::TearDown();
    }
    void collectTrace() {
        rt::setTraceSink([this](const std::string& line) { traced.push_back(line); });
    }
    bool tracedLine(const std::string& part) const {
        for (const auto& l : traced)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void completeLevel() {
        for (int w = 1; w <= 8; ++w) answer(true);
        ASSERT_TRUE(panelShown("mcLevel"));
    }
    std::vector<std::string> traced;
};

TEST_F(Game58Save, TheFirstVisitWritesAScoreOfZeroAndNoLevel) {
    enter();
    EXPECT_FALSE(visible("game.mcSaved"));
    EXPECT_EQ(savedOnDisk(), "{\"lastscore\":0}");
    untilSetUp();
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(game->score, 0);
}

TEST_F(Game58Save, ASavedLevelOfOneOrAnUnreadableOneOffersNoDialog) {
    for (const char* json : {"{\"lastlevel\":1,\"lastscore\":0}", "{\"lastlevel\":\"x\",\"lastscore\":50}"}) {
        SCOPED_TRACE(json);
        enter({{"spellingfast", json}});
        EXPECT_FALSE(visible("game.mcSaved"));
        untilSetUp();
        EXPECT_EQ(game->level, 1);
        EXPECT_EQ(game->score, 0);
        restart();
    }
}

TEST_F(Game58Save, CompletingALevelSavesTheNextLevelAndTheScoreAndSaysSo) {
    collectTrace();
    enterAndPlay();
    completeLevel();
    EXPECT_EQ(savedOnDisk(), "{\"lastscore\":1100,\"lastlevel\":2}");
    EXPECT_TRUE(tracedLine("saving: 2 1100"));
    player.frames(1);
    int notice = frameOf("game.mcLevel.mcSaved");
    EXPECT_GE(notice, 2);
    EXPECT_LE(notice, 61);
    player.frames(80);
    EXPECT_EQ(frameOf("game.mcLevel.mcSaved"), 61);  // it rests on its "saved" frame
    EXPECT_EQ(text("game.mcLevel.mcSaved.tf_note"), "PROGRESS SAVED");
}

TEST_F(Game58Save, TheDialogContinuesTheSavedLevelWithItsScore) {
    enter({{"spellingfast", savedGame(4, 1870)}});
    EXPECT_TRUE(visible("game.mcSaved"));
    player.frames(10);
    EXPECT_EQ(game->currentFrame(), SpellingFastGame::kEntryFrame);  // it waits for the player
    player.press("game.mcSaved.btnContinue");
    EXPECT_EQ(game->currentLabel(), "game");
    EXPECT_EQ(game->level, 4);
    EXPECT_EQ(game->score, 1870);
    EXPECT_NEAR(game->speed, 5.4, 1e-9);
    EXPECT_EQ(savedOnDisk(), savedGame(4, 1870));  // continuing writes nothing

    // A continued game ends with the points banked on earlier visits.
    untilWord();
    player.press("game.btnOver");
    ASSERT_EQ(root->currentLabel(), "over");
    EXPECT_EQ(stored("g58"), Value(1870));
}

TEST_F(Game58Save, TheDialogsNewGameSavesLevelOneAndTheNextEntryAsksNothing) {
    enter({{"spellingfast", savedGame(6, 2400)}});
    player.press("game.mcSaved.btnNew");
    EXPECT_EQ(game->currentLabel(), "game");
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(savedOnDisk(), "{\"lastlevel\":1,\"lastscore\":0}");
    // Leaving and coming back: no dialog any more.
    player.press("game.btnOver");
    root->playFromSaved(Value(58));
    bind();
    EXPECT_FALSE(visible("game.mcSaved"));
    untilSetUp();
}

TEST_F(Game58Save, TheDialogsMenuButtonLeavesOnReleaseWithNothingBookedOrSaved) {
    enter({{"spellingfast", savedGame(3, 900)}});
    double total = root->storedNumber("total");
    auto centre = player.centreOf("game.mcSaved.btnMenu");
    player.down(centre.x, centre.y);
    EXPECT_EQ(root->currentLabel(), "g58");  // not on the press
    player.up(centre.x, centre.y);
    EXPECT_EQ(root->currentLabel(), "menu");
    EXPECT_EQ(savedOnDisk(), savedGame(3, 900));
    EXPECT_EQ(root->storedNumber("g58"), 0);
    EXPECT_EQ(root->storedNumber("total"), total);
}

// The fault this guards against: a level save that could not be written was shown as saved.
TEST_F(Game58Save, AFailedLevelSaveIsReportedAndNotShownAsSavedAndTheGamePlaysOn) {
    collectTrace();
    enterAndPlay();
    rt::SharedObject::setBeforeRenameHook(
        [](const std::string& temp) { return temp.find("spellingfast") == std::string::npos; });
    testing::internal::CaptureStderr();
    completeLevel();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot write store"), std::string::npos) << err;
    EXPECT_NE(err.find("spellingfast"), std::string::npos) << err;
    EXPECT_TRUE(tracedLine("cannot write store"));
    EXPECT_FALSE(game->saveFlushed);
    EXPECT_EQ(savedOnDisk(), "{\"lastscore\":0}");  // the file keeps what was written before
    EXPECT_EQ(saved("lastlevel"), Value(2));          // the values stay in memory

    player.frames(80);
    EXPECT_EQ(player.read("game.mcLevel.mcSaved.currentLabel").toString(), "failed");
    EXPECT_EQ(text("game.mcLevel.mcSaved.tf_note"), "PROGRESS NOT SAVED");

    // Play goes on; once the disk takes writes again, the next level's save is shown as saved.
    player.press("game.mcLevel.btnNext");
    EXPECT_EQ(game->level, 2);
    untilWord();
    rt::SharedObject::setBeforeRenameHook(nullptr);
    completeLevel();
    EXPECT_TRUE(game->saveFlushed);
    EXPECT_NE(savedOnDisk().find("\"lastlevel\":3"), std::string::npos);
    player.frames(80);
    EXPECT_EQ(frameOf("game.mcLevel.mcSaved"), 61);
}

}  // namespace
}  // namespace lark::test
