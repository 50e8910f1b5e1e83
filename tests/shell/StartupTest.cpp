// Start-up: the stores of a first start, the migration of stores written by older versions, and the root
// fields start-up leaves.
#include <cmath>
#include <set>

#include "shell/StoreDefaults.h"
#include "tests/shell/ShellTest.h"

namespace lark::test {
namespace {

using rt::Value;

// Every key of a first start's main store with its value.
std::map<std::string, std::string> firstStartMainStore() {
    std::map<std::string, std::string> m;
    for (int n = 1; n <= 127; ++n) {
        if (n == 100) continue;
        m["g" + std::to_string(n)] = "0";
        m["progress" + std::to_string(n)] = "[0]";
    }
    for (auto [k, v] : std::map<std::string, std::string>{
             {"total", "0"}, {"nick", "\"GUEST\""}, {"best", "0"}, {"consent", "0"}, {"mute", "0"},
             {"page", "1"}, {"btnBrowser", "0"}, {"autoSubmit", "1"}, {"setHow", "1"}, {"setChal", "1"},
             {"setScreen", "2"}, {"scoring", "2"}, {"goversound", "1"}, {"colorblind", "2"}})
        m[k] = v;
    return m;
}

std::map<std::string, std::string> contents(const Value& data) {
    std::map<std::string, std::string> m;
    auto obj = data.asObject();
    if (!obj) return m;
    for (const auto& k : obj->keys()) m[k] = rt::toJson(obj->get(k));
    return m;
}

using ShellStartup = ShellTest;

TEST_F(ShellStartup, FirstStartWritesExactlyTheDefaultsOfEveryStore) {
    countFlushes();
    boot();
    std::map<std::string, int> bootFlushes = flushes;
    player.shutdown();

    EXPECT_EQ(contents(onDisk("larkspoonpro")), firstStartMainStore());
    EXPECT_EQ(contents(onDisk("savedgame11")),
              (std::map<std::string, std::string>{{"freshsave2", "0"},
                                                  {"saved7", "[]"},
                                                  {"score7", "0"},
                                                  {"wordconnect_freshsave", "0"},
                                                  {"wordconnect", "[]"},
                                                  {"wordconnect_score", "0"},
                                                  {"wordconnect_limit", "180"},
                                                  {"wordtower_freshsave", "0"},
                                                  {"wordtower", "[]"},
                                                  {"wordtower_score", "0"},
                                                  {"wordtower_skips", "0"}}));
    EXPECT_EQ(contents(onDisk("names")), (std::map<std::string, std::string>{{"customNames", "[]"}}));
    EXPECT_EQ(contents(onDisk("language")), (std::map<std::string, std::string>{{"currentLang", "1"}}));
    EXPECT_EQ(contents(onDisk("CHALLENGESsss")),
              (std::map<std::string, std::string>{{"finished", "[]"}, {"score", "0"}}));
    EXPECT_FALSE(std::filesystem::exists(dir / "worder.json"));

    // Flushed exactly where the groups say: of the main store's groups, mute, page, g44, g51, progress110
    // and progress119 are written without a flush; the challenges store is flushed once more in any case.
    EXPECT_EQ(bootFlushes["larkspoonpro"], 14 + 9 + 6);
    EXPECT_EQ(bootFlushes["savedgame11"], 3);
    EXPECT_EQ(bootFlushes["names"], 1);
    EXPECT_EQ(bootFlushes["language"], 1);
    EXPECT_EQ(bootFlushes["CHALLENGESsss"], 2);
}

TEST_F(ShellStartup, FieldsAfterStartUp) {
    boot();
    EXPECT_EQ(root->nick, "GUEST");
    EXPECT_EQ(root->page, 1);
    EXPECT_EQ(root->gameMode, 1);
    EXPECT_EQ(root->relax, 0);
    EXPECT_EQ(root->audio, 1);
    EXPECT_EQ(root->gc, 0);
    EXPECT_EQ(root->gameID, 230);
    EXPECT_EQ(root->multiplayer, 0);
    EXPECT_EQ(root->currentPlayer, 0);
    EXPECT_EQ(json(root->amazon), "0");
    EXPECT_EQ(root->challengeScore, 0);
    // Fields first set by later frames still hold their values from before any script.
    EXPECT_TRUE(std::isnan(root->score));
    EXPECT_TRUE(std::isnan(root->level));
    EXPECT_TRUE(std::isnan(root->og));
    EXPECT_TRUE(root->current != root->current);
    EXPECT_TRUE(root->round.isUndefined());
    EXPECT_TRUE(root->leader == nullptr);
    EXPECT_EQ(player.read("newRecord").toString(), "false");

    // The arrays of the fields are the arrays of the stores: a change through one is seen by the other.
    root->customNames.asArray()->push(Value("Ann"));
    EXPECT_EQ(json(store("names").get("customNames")), "[\"Ann\"]");
    root->progress[12].asArray()->push(Value(40));
    EXPECT_EQ(json(store("larkspoonpro").get("progress12")), "[0,40]");
    EXPECT_EQ(json(store("larkspoonpro").get("progress13")), "[0]");  // every key has an array of its own
    EXPECT_EQ(json(player.read("progress12")), "[0,40]");
    EXPECT_TRUE(root->get("progress100").isUndefined());
    root->completeChallenges.asArray()->push(Value(3));
    EXPECT_EQ(json(store("CHALLENGESsss").get("finished")), "[3]");
}

// A main store written by a version that knew fewer games: every present value stays, every group whose
// guard is missing gets its keys.
TEST_F(ShellStartup, OlderMainStoreWithoutLaterGamesGetsOnlyTheMissingGroups) {
    Value old = Value::newObject();
    for (int n = 1; n <= 99; ++n) {
        old.set("g" + std::to_string(n), Value(n * 10));
        old.set("progress" + std::to_string(n), Value::newArray({Value(0), Value(n)}));
    }
    old.set("total", Value(777));
    old.set("nick", Value("Ann"));
    old.set("page", Value(5));
    old.set("mute", Value(1));
    writeStore("larkspoonpro", old);
    countFlushes();
    boot();

    Value data = store("larkspoonpro");
    EXPECT_EQ(json(data.get("g12")), "120");
    EXPECT_EQ(json(data.get("progress12")), "[0,12]");
    EXPECT_EQ(json(data.get("total")), "777");
    for (int n = 101; n <= 127; ++n) {
        EXPECT_EQ(json(data.get("g" + std::to_string(n))), "0") << n;
        EXPECT_EQ(json(data.get("progress" + std::to_string(n))), "[0]") << n;
    }
    // The first group was present, so its keys that the old store lacks stay missing.
    EXPECT_TRUE(data.get("best").isUndefined());
    EXPECT_TRUE(data.get("consent").isUndefined());
    // g101, g110, g119, progress101 and the six settings flush; progress110 and progress119 do not.
    EXPECT_EQ(flushes["larkspoonpro"], 3 + 1 + 6);

    EXPECT_EQ(root->page, 5);
    EXPECT_EQ(root->nick, "Ann");
    EXPECT_EQ(json(root->progress[12]), "[0,12]");
    EXPECT_EQ(json(root->progress[101]), "[0]");
}

TEST_F(ShellStartup, GuardsCountNullAsMissingAndZeroEmptyTextAndEmptyListAsPresent) {
    Value main = Value::newObject();
    main.set("g61", Value(nullptr));  // missing: the whole group is written
    main.set("g62", Value(7));
    main.set("g71", Value(0));  // present: g72 .. g80 stay missing
    main.set("mute", Value(""));
    main.set("progress38", Value::newArray());  // present: progress39 .. progress43 stay missing
    main.set("page", Value(nullptr));
    writeStore("larkspoonpro", main);
    Value names = Value::newObject();
    names.set("customNames", Value(nullptr));
    writeStore("names", names);
    boot();

    Value data = store("larkspoonpro");
    EXPECT_EQ(json(data.get("g61")), "0");
    EXPECT_EQ(json(data.get("g62")), "0");
    EXPECT_EQ(json(data.get("g71")), "0");
    EXPECT_TRUE(data.get("g72").isUndefined());
    EXPECT_EQ(json(data.get("mute")), "\"\"");
    EXPECT_EQ(json(data.get("progress38")), "[]");
    EXPECT_TRUE(data.get("progress39").isUndefined());
    EXPECT_EQ(json(data.get("page")), "1");
    EXPECT_EQ(root->page, 1);
    EXPECT_EQ(json(store("names").get("customNames")), "[]");
    EXPECT_TRUE(root->customNames.isArray());
}

// The group g44 is skipped when its guard is there, so g45 stays missing; a result of game 45 is still
// booked, the missing best counting as 0.
TEST_F(ShellStartup, AStoreWithG44ButNotG45StillBooksGame45) {
    Value main = Value::newObject();
    main.set("g1", Value(0));
    main.set("g44", Value(90));
    main.set("total", Value(1000));
    main.set("autoSubmit", Value(2));
    writeStore("larkspoonpro", main);
    boot();
    Value data = store("larkspoonpro");
    EXPECT_TRUE(data.get("g45").isUndefined());
    EXPECT_TRUE(data.get("g50").isUndefined());
    EXPECT_EQ(json(data.get("g51")), "0");

    park();
    root->gameMode = 45;
    root->score = 300;
    root->gotoAndStop(Value("over"));
    EXPECT_EQ(json(data.get("g45")), "300");
    EXPECT_EQ(json(data.get("total")), "1300");
    EXPECT_EQ(json(data.get("progress45")), "[0,300]");
}

TEST_F(ShellStartup, OtherStoresKeepWhatTheyHold) {
    writeStore("savedgame11", R"({"saved7": [["A", 1, 2, 3]], "score7": 40, "wordconnect": 0})");
    writeStore("CHALLENGESsss", R"({"finished": [4, 9], "score": 150})");
    writeStore("language", R"({"currentLang": 16})");
    writeStore("names", R"({"customNames": ["Ann", "Bo"]})");
    boot();
    EXPECT_EQ(json(store("savedgame11").get("saved7")), "[[\"A\",1,2,3]]");
    EXPECT_EQ(json(store("savedgame11").get("score7")), "40");
    EXPECT_TRUE(store("savedgame11").get("freshsave2").isUndefined());  // its group's guard is saved7
    EXPECT_TRUE(store("savedgame11").get("wordconnect_limit").isUndefined());
    EXPECT_EQ(json(store("savedgame11").get("wordtower_skips")), "0");
    EXPECT_EQ(root->challengeScore, 150);
    EXPECT_EQ(json(root->completeChallenges), "[4,9]");
    EXPECT_EQ(json(root->customNames), "[\"Ann\",\"Bo\"]");
    EXPECT_EQ(json(store("language").get("currentLang")), "16");
}

// Writes the specified mute, page and default groups leave unflushed reach the disk when the program ends
// in an orderly way.
TEST_F(ShellStartup, UnflushedWritesReachTheDiskAtAnOrderlyEnd) {
    boot();
    park();
    root->mute(nullptr);
    EXPECT_EQ(json(onDisk("larkspoonpro").get("mute")), "0");
    player.shutdown();
    EXPECT_EQ(json(onDisk("larkspoonpro").get("mute")), "1");
}

TEST(StoreDefaults, EveryBestAndHistoryKeyBelongsToExactlyOneGroup) {
    // Every best and history key from 1 to 127 but 100 is written by exactly one group.
    std::set<std::string> seen;
    for (const auto* table : {&StoreDefaults::bestScores(), &StoreDefaults::histories()})
        for (const auto& g : *table)
            for (const auto& k : g.keys) EXPECT_TRUE(seen.insert(k.name).second) << k.name;
    for (int n = 1; n <= 127; ++n) {
        EXPECT_EQ(seen.count("g" + std::to_string(n)), n == 100 ? 0u : 1u) << n;
        EXPECT_EQ(seen.count("progress" + std::to_string(n)), n == 100 ? 0u : 1u) << n;
    }
}

}  // namespace
}  // namespace lark::test
