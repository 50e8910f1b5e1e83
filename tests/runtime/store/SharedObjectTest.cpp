/*
 * Tests a store, looked up by name, that keeps a value tree in memory and writes it as compact
 * JSON to "<name>.json" in a data folder. Each fixture test starts with its own temporary root, no
 * open stores and no rename hook. reopen drops the open stores so that the next getLocal parses
 * the file again. The tests cover round trips, atomic replacement through a temporary file that a
 * hook can stop before the rename, moving unreadable files aside, names kept in memory only,
 * one-time folder error reports and the default folder from the environment. The last three tests
 * exercise the JSON writer and reader on their own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/events/EventDispatcher.h"
#include "runtime/store/SharedObject.h"
#include "runtime/value/Array.h"
#include "runtime/value/Trace.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, so multi-byte letters and embedded NULs come back unchanged.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Sorted names make comparisons independent of directory order. A missing folder gives an empty
// list, which lets tests check that nothing created it.
std::vector<std::string> listFolder(const fs::path& dir) {
    std::vector<std::string> names;
    if (!fs::exists(dir)) return names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class StoreTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X's in place and creates the folder, so tmpl must be a writable array.
    // The "data" folder below it is not created here, so the store itself must create it on first
    // write. closeAll runs before setDataFolder so that no store from an earlier test stays open.
    void SetUp() override {
        char tmpl[] = "/tmp/lark-store-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        dir = root / "data";
        SharedObject::closeAll();
        SharedObject::setDataFolder(dir.string());
        SharedObject::setBeforeRenameHook(nullptr);
    }
    // Undoes the global store settings and removes the temporary tree. The error_code form of
    // remove_all keeps a failed removal from throwing during teardown.
    void TearDown() override {
        SharedObject::setBeforeRenameHook(nullptr);
        SharedObject::closeAll();
        SharedObject::setDataFolder("");
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Forgets open stores so that the next getLocal reads the file again.
    SharedObjectPtr reopen(const std::string& name) {
        SharedObject::closeAll();
        return SharedObject::getLocal(name);
    }
    fs::path root, dir;
};

// Values of every kind survive a write and a fresh read. Integer 12 prints without ".0", and an
// undefined property is left out of the text and reads back as undefined. NaN is written as null
// and reads back as null, not NaN. Strings with quotes, newlines and non-ASCII letters round trip
// unchanged.
TEST_F(StoreTest, NestedArraysAndObjectsRoundTrip) {
    auto so = SharedObject::getLocal("progress");
    Value data = so->dataValue();
    Value inner = Value::newObject();
    inner.set("done", true);
    inner.set("words", Value::newArray({"cat", "кот", "γάτα"}));
    data.set("score", 12);
    data.set("ratio", 0.1);
    data.set("neg", -50);
    data.set("big", 1e21);
    data.set("nothing", Value(nullptr));
    data.set("gone", Value());
    data.set("nan", std::nan(""));
    data.set("levels", Value::newArray({1, Value::newArray({2, Value::newArray({3})}), inner}));
    data.set("quote", "say \"hi\"\n");
    EXPECT_EQ(so->flush(), "flushed");

    std::string text = readFile(dir / "progress.json");
    EXPECT_NE(text.find("\"score\":12,"), std::string::npos) << text;
    EXPECT_EQ(text.find("12.0"), std::string::npos);
    EXPECT_EQ(text.find("gone"), std::string::npos) << "undefined properties are left out";
    EXPECT_NE(text.find("\"nan\":null"), std::string::npos);

    // reopen gives a different store object, so the values below come from parsing the file, not
    // from the live tree.
    auto back = reopen("progress");
    EXPECT_NE(back, so);
    Value d = back->dataValue();
    EXPECT_EQ(d.get("score").toNumber(), 12);
    EXPECT_EQ(d.get("ratio").toNumber(), 0.1);
    EXPECT_EQ(d.get("neg").toNumber(), -50);
    EXPECT_EQ(d.get("big").toNumber(), 1e21);
    EXPECT_TRUE(d.get("nothing").isNull());
    EXPECT_TRUE(d.get("gone").isUndefined());
    EXPECT_TRUE(d.get("nan").isNull());
    EXPECT_EQ(d.get("quote").toString(), "say \"hi\"\n");
    Value levels = d.get("levels");
    ASSERT_TRUE(levels.isArray());
    EXPECT_EQ(levels.get("length").toNumber(), 3);
    EXPECT_EQ(levels[1][1][0].toNumber(), 3);
    EXPECT_TRUE(levels[2].get("done").toBoolean());
    // An array's string form joins its elements with commas.
    EXPECT_EQ(levels[2].get("words").toString(), "cat,кот,γάτα");
    // Comparing the serialised forms checks key order as well as values, since keys print in the
    // order they were set.
    EXPECT_EQ(toJson(d), toJson(data)) << "same keys in the same order";
}

// getLocal returns the same store for the same name, and creating a store touches no disk. The
// nested folders a/b appear only when flush writes, and the file holds JSON with no spaces.
TEST_F(StoreTest, OneStorePerNameAndTheFolderIsCreatedOnFirstWrite) {
    SharedObject::setDataFolder((root / "a" / "b").string());
    auto so = SharedObject::getLocal("prefs");
    EXPECT_EQ(SharedObject::getLocal("prefs"), so);
    EXPECT_FALSE(fs::exists(root / "a"));
    so->dataValue().set("sound", false);
    EXPECT_EQ(so->flush(), "flushed");
    EXPECT_EQ(readFile(root / "a" / "b" / "prefs.json"), "{\"sound\":false}");
    EXPECT_EQ(so->path(), (root / "a" / "b" / "prefs.json").string());
}

TEST_F(StoreTest, AWriteInterruptedBeforeTheRenameLeavesTheOldContent) {
    auto so = SharedObject::getLocal("save");
    so->dataValue().set("level", 1);
    ASSERT_EQ(so->flush(), "flushed");
    const std::string old = readFile(dir / "save.json");

    so->dataValue().set("level", 2);
    std::string seenTemp;
    // The hook receives the temporary path after the full new text is on disk and before it
    // replaces save.json. Returning false stops the rename, so flush reports "failed", the old
    // file stays, and an error naming save.json goes to stderr and the trace sink.
    SharedObject::setBeforeRenameHook([&](const std::string& temp) {
        seenTemp = temp;
        EXPECT_NE(readFile(temp).find("\"level\":2"), std::string::npos) << "the new text is complete on disk";
        return false;
    });
    std::vector<std::string> traced;
    setTraceSink([&](const std::string& l) { traced.push_back(l); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(so->flush(), "failed");
    std::string err = testing::internal::GetCapturedStderr();
    setTraceSink(nullptr);

    // A rename replaces a file atomically only within one filesystem, which a temporary file in
    // the same folder ensures.
    EXPECT_EQ(fs::path(seenTemp).parent_path(), dir) << "the temporary file is in the same folder";
    EXPECT_EQ(readFile(dir / "save.json"), old);
    EXPECT_NE(err.find("save.json"), std::string::npos) << err;
    EXPECT_FALSE(traced.empty());
    EXPECT_EQ(so->dataValue().get("level").toNumber(), 2) << "the data stays in memory";

    SharedObject::setBeforeRenameHook(nullptr);
    // With the hook cleared, reopen reads the file, which still holds level 1 because the failed
    // flush never replaced it.
    EXPECT_EQ(reopen("save")->dataValue().get("level").toNumber(), 1);
}

// A data folder that is a regular file: every store fails alike, and the player is told once, not once a write.
TEST_F(StoreTest, AFolderThatCannotBeWrittenIsReportedOnceNamingTheFolder) {
    fs::create_directories(root);
    writeFile(root / "plain", "not a folder");
    // The path names a regular file, so creating folders below it fails with "Not a directory".
    // Six failed flushes over three stores, plus flushAll, must print exactly one line, and the
    // file itself must stay untouched.
    SharedObject::setDataFolder((root / "plain").string());
    testing::internal::CaptureStderr();
    for (const char* name : {"one", "two", "three"}) {
        auto so = SharedObject::getLocal(name);
        so->dataValue().set("n", 1);
        EXPECT_EQ(so->flush(), "failed");
        EXPECT_EQ(so->flush(), "failed");
    }
    SharedObject::flushAll();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "larkspoon: cannot write to the data folder " + (root / "plain").string() +
                       " (Not a directory); nothing will be saved\n");
    EXPECT_EQ(readFile(root / "plain"), "not a folder");

    // Another folder that cannot be written is reported again.
    SharedObject::setDataFolder((root / "plain" / "below").string());
    testing::internal::CaptureStderr();
    // Setting a different folder resets the one-time report, so this failure prints again and
    // names the new path.
    EXPECT_EQ(SharedObject::getLocal("one")->flush(), "failed");
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find((root / "plain" / "below").string()), std::string::npos) << err;
}

TEST_F(StoreTest, AFolderInTheWayOfTheTemporaryFileFailsTheWriteAndKeepsTheOldContent) {
    auto so = SharedObject::getLocal("save");
    so->dataValue().set("level", 1);
    ASSERT_EQ(so->flush(), "flushed");
    // A folder named save.json.tmp blocks the temporary file, so the write fails before any rename
    // and save.json keeps level 1.
    fs::create_directory(dir / "save.json.tmp");
    so->dataValue().set("level", 2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(so->flush(), "failed");
    // The captured error is read only to keep it off the test log.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(dir / "save.json"), "{\"level\":1}");

    // A temporary file left by a crash is ignored when reading and replaced by the next write.
    fs::remove(dir / "save.json.tmp");
    // A truncated leftover temporary file is not read. The next successful flush overwrites it and
    // renames it, leaving save.json as the only file in the folder.
    writeFile(dir / "save.json.tmp", "{\"level\": 99, \"trunc");
    EXPECT_EQ(reopen("save")->dataValue().get("level").toNumber(), 1);
    auto again = SharedObject::getLocal("save");
    again->dataValue().set("level", 3);
    EXPECT_EQ(again->flush(), "flushed");
    EXPECT_EQ(listFolder(dir), (std::vector<std::string>{"save.json"}));
}

TEST_F(StoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string content;
    };
    // The cases are bad syntax, an empty file, JSON that is not an object, bytes that are not
    // text, and nesting deep enough to pass the reader's depth limit. Each must give an empty
    // store and a message naming game.json. The original bytes must move to a single file whose
    // name starts with "game.json.bad-".
    for (const Case& c : {Case{"malformed", "{\"level\": 3,"}, Case{"empty file", ""},
                          Case{"an array", "[1, 2]"}, Case{"a number", "42"}, Case{"a string", "\"hi\""},
                          Case{"binary junk", std::string("\x00\xff\xfe{", 4)},
                          Case{"nested without end", std::string(100000, '[')}}) {
        // Each case starts with no open store and an emptied folder, so the file moved aside by
        // the previous case does not count toward the single expected file.
        SharedObject::closeAll();
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeFile(dir / "game.json", c.content);
        testing::internal::CaptureStderr();
        auto so = SharedObject::getLocal("game");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(so->data()->keys().empty()) << c.what;
        EXPECT_NE(err.find("game.json"), std::string::npos) << c.what << ": " << err;
        auto files = listFolder(dir);
        ASSERT_EQ(files.size(), 1u) << c.what;
        // rfind with position 0 can only match at the start, so this is a prefix check. The suffix
        // after "bad-" is left unchecked.
        EXPECT_EQ(files[0].rfind("game.json.bad-", 0), 0u) << c.what << ": " << files[0];
        EXPECT_EQ(readFile(dir / files[0]), c.content) << c.what;
    }
}

TEST_F(StoreTest, AFolderWhereTheFileShouldBeIsMovedAsideToo) {
    // A folder at the file's path cannot be read as a file. The store starts empty, and after the
    // flush the path holds a real file.
    fs::create_directories(dir / "game.json");
    testing::internal::CaptureStderr();
    auto so = SharedObject::getLocal("game");
    testing::internal::GetCapturedStderr();
    so->dataValue().set("x", 1);
    EXPECT_EQ(so->flush(), "flushed");
    EXPECT_EQ(readFile(dir / "game.json"), "{\"x\":1}");
}

// A file that parses as an object is kept in place, and each value loads with its JSON type even
// where a string, array or number stands in an unusual spot.
TEST_F(StoreTest, ValuesOfUnexpectedTypesLoadAsWhatTheyAre) {
    fs::create_directories(dir);
    writeFile(dir / "odd.json", R"({"score": "12", "best": [3], "name": 7, "flags": {"0": true}})");
    auto so = SharedObject::getLocal("odd");
    Value d = so->dataValue();
    EXPECT_TRUE(d.get("score").isString());
    EXPECT_EQ(d.get("score").toString(), "12");
    EXPECT_TRUE(d.get("best").isArray());
    EXPECT_TRUE(d.get("name").isNumber());
    EXPECT_TRUE(d.get("flags").isObject());
    EXPECT_EQ(listFolder(dir), (std::vector<std::string>{"odd.json"})) << "nothing moved aside";
}

TEST_F(StoreTest, UnsafeNamesGiveStoresKeptInMemoryOnly) {
    // These names climb out of the folder, contain a separator, a line break or a NUL, or are
    // empty. std::string("nul\0x", 5) keeps the embedded NUL that a plain literal would cut off.
    for (std::string name : std::vector<std::string>{"../escape", "a/b", "a\\b", "..", "line\nbreak", std::string("nul\0x", 5), ""}) {
        SharedObject::closeAll();
        testing::internal::CaptureStderr();
        auto so = SharedObject::getLocal(name);
        std::string err = testing::internal::GetCapturedStderr();
        // Each such store warns "memory only", fails every flush yet keeps its data, and is still
        // the one returned for its name.
        EXPECT_NE(err.find("memory only"), std::string::npos) << name;
        so->dataValue().set("k", 1);
        EXPECT_EQ(so->flush(), "failed") << name;
        EXPECT_EQ(so->dataValue().get("k").toNumber(), 1);
        EXPECT_EQ(SharedObject::getLocal(name), so);
    }
    SharedObject::flushAll();
    // flushAll then writes nothing anywhere under root, not even the data folder.
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_EQ(listFolder(root), (std::vector<std::string>{}));
}

// flushAll writes one file per open store. clear returns undefined, empties the very data object a
// caller already holds and deletes that store's file. The script-facing call and get give the same
// results as the C++ members.
TEST_F(StoreTest, FlushAllWritesEveryOpenStoreAndClearDeletesTheFile) {
    auto a = SharedObject::getLocal("a");
    auto b = SharedObject::getLocal("b");
    a->dataValue().set("n", 1);
    b->dataValue().set("n", 2);
    SharedObject::flushAll();
    EXPECT_EQ(listFolder(dir), (std::vector<std::string>{"a.json", "b.json"}));

    Value held = b->dataValue();
    EXPECT_EQ(b->call("clear", {}).isUndefined(), true);
    EXPECT_TRUE(held.asObject()->keys().empty()) << "the data object itself is emptied";
    EXPECT_EQ(listFolder(dir), (std::vector<std::string>{"a.json"}));
    EXPECT_EQ(a->call("flush", {}).toString(), "flushed");
    EXPECT_EQ(a->get("data").get("n").toNumber(), 1);
    // Here 7 is the length of the written text {"n":1}.
    EXPECT_EQ(a->get("size").toNumber(), 7);  // {"n":1}
}

// With no folder set, dataFolder uses XDG_DATA_HOME plus the application's folder name. With that
// variable unset, it uses HOME/.local/share plus the same name. Both values are copied into
// strings first, since setenv may invalidate the pointers that getenv returned.
TEST_F(StoreTest, TheDefaultFolderFollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    SharedObject::setDataFolder("");
    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    EXPECT_EQ(SharedObject::dataFolder(), (root / "xdg" / "larkspoon").string());

    SharedObject::setDataFolder("");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", (root / "home").c_str(), 1);
    EXPECT_EQ(SharedObject::dataFolder(), (root / "home" / ".local" / "share" / "larkspoon").string());
    auto so = SharedObject::getLocal("p");
    so->dataValue().set("k", "v");
    EXPECT_EQ(so->flush(), "flushed");
    EXPECT_TRUE(fs::exists(root / "home" / ".local" / "share" / "larkspoon" / "p.json"));

    // Restores the environment. XDG_DATA_HOME is already unset if it was unset before the test.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    else unsetenv("HOME");
}

TEST(JsonTest, NumbersPrintInTheRuntimesOwnForm) {
    struct Row {
        double in;
        const char* out;
    };
    // Numbers print in the runtime's own number form. Integers have no fraction, 1e21 switches to
    // "1e+21", and the shortest digits that read back exactly are used, as in 0.30000000000000004.
    // Infinities and NaN print as null because JSON has no form for them.
    for (Row r : {Row{12, "12"}, Row{-50, "-50"}, Row{0.1, "0.1"}, Row{3400, "3400"}, Row{1e21, "1e+21"},
                  Row{0.30000000000000004, "0.30000000000000004"}, Row{INFINITY, "null"}, Row{-INFINITY, "null"},
                  Row{NAN, "null"}})
        EXPECT_EQ(toJson(Value(r.in)), r.out) << r.in;
}

TEST(JsonTest, NonPlainObjectsFunctionsAndCyclesAreLeftOut) {
    Value o = Value::newObject();
    o.set("fn", Value::function([](const Args&) { return Value(); }));
    o.set("dispatcher", Value(std::make_shared<EventDispatcher>()));
    o.set("keep", 1);
    Value arr = Value::newArray({1, Value(), Value(std::make_shared<EventDispatcher>())});
    o.set("arr", arr);
    arr.asArray()->push(arr);  // a cycle
    o.set("self", o);
    // In an object, the function and the dispatcher are dropped, but "self", which refers back to
    // the object being written, prints as null. In the array, the undefined entry, the dispatcher
    // and the self-reference each print as null, so the indexes hold.
    EXPECT_EQ(toJson(o), R"({"keep":1,"arr":[1,null,null,null],"self":null})");
    // Break the cycles so the values can be freed.
    arr.asArray()->pop();
    o.asObject()->remove("self");
}

TEST(JsonTest, MalformedOrTooDeepTextIsAnErrorNeverACrash) {
    // The reader must throw runtime_error on empty text, an unclosed object, a trailing comma, a
    // missing colon, a partial keyword, invalid UTF-8 inside a string, and nesting far beyond the
    // limit.
    for (std::string bad : std::vector<std::string>{"", "{", "[1,]", "{\"a\" 1}", "nul", std::string(200000, '['),
                            std::string("\"\xff\xfe\"")}) {
        EXPECT_THROW(fromJson(bad), std::runtime_error) << bad.substr(0, 20);
    }
    // The deepest value written still reads back.
    Value deep = Value::newArray();
    Value cur = deep;
    // These 400 nested arrays inside the outer one make 401 levels, so the reader's depth limit
    // must lie above the depth that the writer produces here.
    for (int i = 0; i < 400; ++i) {
        Value next = Value::newArray();
        cur.asArray()->push(next);
        cur = next;
    }
    std::string text = toJson(deep);
    EXPECT_NO_THROW(fromJson(text));
}

}  // namespace
}  // namespace rt
