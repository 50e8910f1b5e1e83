// The headless player: instance paths, value printing, scripted plays and their errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "runtime/player/HeadlessPlayer.h"
#include "runtime/player/PathResolver.h"
#include "runtime/player/PlayerError.h"
#include "runtime/player/ScriptRunner.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/Document.h"
#include "runtime/value/SourceDir.h"

namespace rt {
namespace {

// Boots a fresh player on the shared test document before each test, so presses and frames in one
// test cannot carry into another.
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/tests/runtime/player/player_doc.json");
        player.boot(c);
    }
    // Reads a dotted path and renders it with PathResolver::format, so the expected values are
    // written as JSON text.
    std::string print(const std::string& path) { return PathResolver::format(player.read(path)); }

    HeadlessPlayer player;
};

// A segment can name a child, a display property, an exposed field, an array index, or the length
// of an array or string; strings print quoted, NaN as NaN, an empty Value as undefined, arrays and
// objects as compact JSON, and 0.1 + 0.2 at full precision.
TEST_F(PlayerTest, PathsReachChildrenPropertiesAndFieldsAndPrintAsJson) {
    struct Case {
        const char* path;
        const char* printed;
    } cases[] = {
        {"gameMode", "\"none\""},                 // a field the root exposes
        {"score", "0"},
        {"ratio", "0.30000000000000004"},
        {"half", "NaN"},
        {"nothing", "undefined"},
        {"words", "[\"cat\",\"dog\"]"},
        {"words.length", "2"},
        {"words.1", "\"dog\""},
        {"info", "{\"level\":3}"},
        {"info.level", "3"},
        {"currentFrame", "1"},
        {"currentLabel", "\"start\""},
        {"totalFrames", "3"},
        {"numChildren", "2"},
        {"modes.numChildren", "2"},
        {"modes.btn12.x", "20"},
        {"modes.btn12.y", "30"},
        {"modes.btn12.alpha", "0.5"},
        {"modes.btn12.visible", "true"},
        {"modes.btn12.num", "12"},              // a dynamic property set by the document
        {"modes.btn13.mouseChildren", "false"},
        {"tf_title.text", "\"Hello\""},
        {"gameMode.length", "4"},
    };
    // PlayerError is caught for each case, so one bad path is reported and the remaining cases
    // still run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            EXPECT_EQ(print(c.path), c.printed);
        } catch (const PlayerError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // A display object prints as its description, a JSON string.
    std::string clip = print("modes.btn12");
    EXPECT_EQ(clip.front(), '"');
    EXPECT_EQ(clip.back(), '"');
}

TEST_F(PlayerTest, PathsThatFindNothingAreErrorsNamingThePath) {
    // Each path fails at a different step: a missing child, an empty segment, an unknown property,
    // a missing grandchild, a property of a number or string, an index out of range, and a leading
    // or trailing dot; the message quotes the whole path as given.
    for (const char* path : {"modes.btn99", "modes..btn12", "modes.btn12.nosuch", "game.tf_score", "score.x",
                             "gameMode.foo", "words.7", ".modes", "modes."}) {
        SCOPED_TRACE(path);
        try {
            player.read(path);
            ADD_FAILURE() << "read succeeded";
        } catch (const PlayerError& e) {
            EXPECT_EQ(std::string(e.what()), "no object at '" + std::string(path) + "'");
        }
        // find reports the same misses as false instead of throwing.
        EXPECT_FALSE(player.find(path));
    }
    EXPECT_TRUE(player.find("modes.btn12"));
    // find succeeds only for display objects, even on a path that read() resolves.
    EXPECT_FALSE(player.find("score"));  // a value, not a display object
    EXPECT_THROW(player.press("modes.btn99"), PlayerError);
}

TEST_F(PlayerTest, PressesGoThroughHitTestingAndFramesRunTimers) {
    // btn12's handler sets gameMode and jumps to the "play" label, where tf_title is no longer
    // present; each btn13 press adds 10 to score and writes it into game.tf_score, so two presses
    // show "20".
    player.press("modes.btn12");
    EXPECT_EQ(print("gameMode"), "\"twelve\"");
    EXPECT_EQ(print("currentLabel"), "\"play\"");
    EXPECT_FALSE(player.find("tf_title"));
    player.press("modes.btn13");
    player.press("modes.btn13");
    EXPECT_EQ(print("game.tf_score.text"), "\"20\"");
    // 10 ms timer: two frames are 50 ms, then 100 ms more.
    player.frames(2);
    EXPECT_EQ(print("ticks"), "5");
    player.wait(100);
    // The 100 ms wait adds ten more 10 ms ticks, for 15 in all.
    EXPECT_EQ(print("ticks"), "15");
}

TEST_F(PlayerTest, ScriptPrintsWhatItReads) {
    // Blank lines and '#' lines are skipped, leading spaces are allowed, and only print writes
    // output, as "path = printed value"; key 8 removes the last typed character ("red fox" becomes
    // "red fo"); goto takes a label or a frame number.
    std::istringstream script(R"(# a whole little play
print gameMode
press modes.btn12

print gameMode
print currentLabel
frames 2
press modes.btn13
  press modes.btn13
print game.tf_score.text
print score
press game.tf_answer
type red fox
key 8
print game.tf_answer.text
wait 100
print ticks
goto end
print currentFrame
goto 1
print currentLabel
)");
    std::ostringstream out, err;
    ScriptRunner runner(player, out, err);
    // run returns 0 when every line succeeds, and err stays empty.
    EXPECT_EQ(runner.run(script), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(),
              "gameMode = \"none\"\n"
              "gameMode = \"twelve\"\n"
              "currentLabel = \"play\"\n"
              "game.tf_score.text = \"20\"\n"
              "score = 20\n"
              "game.tf_answer.text = \"red fo\"\n"
              "ticks = 15\n"
              "currentFrame = 3\n"
              "currentLabel = \"start\"\n");
}

TEST_F(PlayerTest, BadScriptLinesStopTheRunNamingTheLine) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"print score\npress modes.btn99\nprint score\n", "script line 2: no object at 'modes.btn99'"},
        {"\n# comment\n\nprint nope\n", "script line 4: no object at 'nope'"},
        {"jump 3\n", "script line 1: unknown command 'jump'"},
        {"frames x\n", "script line 1: 'frames' needs a whole number from 0 to 10000000, got 'x'"},
        {"frames -2\n", "script line 1: 'frames' needs a whole number from 0 to 10000000, got '-2'"},
        {"wait 1.5e\n", "script line 1: 'wait' needs a whole number from 0 to 100000000, got '1.5e'"},
        {"key\n", "script line 1: 'key' takes 1 or 2 arguments, got 0"},
        {"drag modes.btn12\n", "script line 1: 'drag' takes at least 2 arguments, got 1"},
        {"print score extra\n", "script line 1: 'print' takes 1 argument, got 2"},
        {"goto nowhere\n", "script line 1: the root has no label 'nowhere'"},
        {"goto 9\n", "script line 1: the root has no frame 9"},
        {"type\n", "script line 1: 'type' needs the text to type"},
        {"release game.tf_score\n", "script line 1: no object at 'game.tf_score'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        HeadlessPlayer fresh;
        HeadlessPlayer::Config cfg;
        cfg.document = rt::sourcePath("/tests/runtime/player/player_doc.json");
        fresh.boot(cfg);
        std::istringstream script(c.script);
        std::ostringstream out, err;
        ScriptRunner runner(fresh, out, err);
        EXPECT_EQ(runner.run(script), 1);
        EXPECT_EQ(err.str(), std::string(c.error) + "\n");
    }
    // Nothing after the bad line runs.
    std::istringstream script("print score\nbogus\nprint score\n");
    std::ostringstream out, err;
    EXPECT_EQ(ScriptRunner(player, out, err).run(script), 1);
    EXPECT_EQ(out.str(), "score = 0\n");
}

// The player only goes out of scope, so destroying it must be enough to write the "prefs" store
// into dataDir as prefs.json.
TEST(PlayerBoot, ShutdownFlushesStoresIntoTheChosenFolder) {
    auto dir = std::filesystem::temp_directory_path() / ("lark-player-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        HeadlessPlayer player;
        HeadlessPlayer::Config c;
        c.document = rt::sourcePath("/tests/runtime/player/player_doc.json");
        c.dataDir = dir.string();
        player.boot(c);
        SharedObject::getLocal("prefs")->data()->set("level", 4);
    }  // the player goes away without an explicit shutdown
    std::ifstream in(dir / "prefs.json");
    std::stringstream text;
    text << in.rdbuf();
    // Only the key and value are looked for, not the file's exact layout.
    EXPECT_EQ(text.str().find("\"level\":4") != std::string::npos, true) << text.str();
    std::filesystem::remove_all(dir);
}

TEST(PlayerBoot, ADocumentThatDoesNotLoadIsAnError) {
    HeadlessPlayer player;
    HeadlessPlayer::Config c;
    c.document = "/nonexistent/larkspoon-document";
    // A document path that does not exist makes boot throw DocumentError and leaves the player not
    // running.
    EXPECT_THROW(player.boot(c), DocumentError);
    EXPECT_FALSE(player.running());
}

}  // namespace
}  // namespace rt
