/*
 * Checks how a Document is built from JSON: a fixture folder whose *.json files merge in file-name
 * order, single texts given to parse, whole-document validation, and extend parts that add labels
 * and placements to symbols defined in other files. Refusals arrive as DocumentError, and each
 * message must name the offending file and the symbol, placement or key at fault. errorOf turns a
 * throw into that message, so cases compare plain strings. DocumentFolderTest writes files into a
 * fresh temporary folder for each test. Its reportOnFirstUse helper checks the lazy path, where a
 * folder loads without complaint and a symbol's problem appears only on its first lookup.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/timeline/Document.h"
#include "runtime/value/SourceDir.h"
#include "runtime/value/Trace.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// The fixture folder is resolved through sourcePath, so tests find it from any working directory.
// Several tests compare baseDir and file paths against this exact string.
std::string fixtureDoc() { return rt::sourcePath("/tests/fixtures/runtime_doc"); }

// The message of the DocumentError `fn` throws, or "" when it throws none.
template <class F>
std::string errorOf(F fn) {
    // Only DocumentError is caught. Any other exception propagates and fails the test, so a case
    // cannot pass by throwing the wrong kind.
    try {
        fn();
    } catch (const DocumentError& e) {
        return e.what();
    }
    // Callers use the empty result both to assert acceptance and, through empty(), to detect a
    // missing refusal.
    return "";
}

// The folder yields five symbols but 20_clips.json alone yields four. Since a symbol defined in
// two files is refused, the other files add exactly one. The stage, the sounds and Host's labels
// and placements are read from across the merged files.
TEST(DocumentTest, TheFixtureFolderLoadsMergedInFileNameOrder) {
    auto doc = Document::load(fixtureDoc());
    EXPECT_EQ(doc->stage().root, "Host");
    EXPECT_EQ(doc->stage().color, 0xf0f0f0u);
    EXPECT_DOUBLE_EQ(doc->stage().frameRate, 40);
    EXPECT_EQ(doc->symbolNames().size(), 5u);
    const SymbolDef* host = doc->symbol("Host");
    ASSERT_TRUE(host);
    EXPECT_EQ(host->frames, 5);
    EXPECT_EQ(host->labels.at("play"), 3);
    ASSERT_EQ(host->placements.size(), 5u);
    EXPECT_EQ(host->placements[1].name, "kidA");
    EXPECT_EQ(host->placements[1].to, 2);
    EXPECT_TRUE(host->placements[0].spans(5)) << "no span given: every frame";
    // Each symbol keeps the path of the file that defined it, formed from the folder path and the
    // file name.
    EXPECT_EQ(host->file, fixtureDoc() + "/20_clips.json");
    EXPECT_EQ(doc->symbol("Kid")->placements[1].to, 1);
    EXPECT_EQ(doc->symbol("Nope"), nullptr);

    const SoundDef* blip = doc->sound("Blip");
    ASSERT_TRUE(blip);
    EXPECT_EQ(blip->wave, "square");
    EXPECT_DOUBLE_EQ(blip->freqEnd, 440);
    const SoundDef* tune = doc->sound("Tune");
    ASSERT_TRUE(tune);
    ASSERT_EQ(tune->notes.size(), 2u);
    EXPECT_DOUBLE_EQ(tune->notes[1][0], 659);
    EXPECT_TRUE(tune->loop);
    // baseDir is the folder itself for a folder load and the file's parent for a single-file load,
    // so both loads give the same value here.
    EXPECT_EQ(doc->baseDir, fixtureDoc());

    auto single = Document::load(fixtureDoc() + "/20_clips.json");
    EXPECT_EQ(single->baseDir, fixtureDoc());
    EXPECT_EQ(single->symbolNames().size(), 4u);
}

// Document::current is shared process-wide state. The test saves it and restores it so that tests
// running afterwards see the document that was current before.
TEST(DocumentTest, CurrentDocumentIsShared) {
    auto saved = Document::current();
    auto doc = Document::parse(R"({"symbols": {"a": {}}})", "a.json");
    Document::setCurrent(doc);
    EXPECT_EQ(Document::current(), doc);
    Document::setCurrent(saved);
}

// Describes one refused document: a label for failure output, the JSON text, and the substrings
// the error must contain besides the file name.
struct BadCase {
    const char* what;
    const char* json;
    std::vector<std::string> mentions;  // every message names the file and what is wrong where
};

class DocumentErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(DocumentErrorTest, IsRefusedWithAMessageNamingFileAndSymbol) {
    const BadCase& c = GetParam();
    // The lambda wraps both parse and validate, so a case passes whichever of the two refuses the
    // text.
    std::string msg = errorOf([&] { Document::parse(c.json, "games/bad.json")->validate(); });
    ASSERT_FALSE(msg.empty()) << c.what << ": accepted";
    // Every message must carry the name passed to parse, here games/bad.json.
    EXPECT_NE(msg.find("games/bad.json"), std::string::npos) << msg;
    for (const auto& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << c.what << ": " << msg;
}

// Cases are named by index because their descriptions contain spaces, which test names cannot
// hold. In the "one name twice" case the spans 1-2 and 2-3 overlap only at frame 2, which the
// message must give. In the self-containing case, a and b place each other with no span, so each
// is on frame 1 and the cycle reads a > b > a.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentErrorTest,
    ::testing::Values(
        BadCase{"malformed JSON", R"({"symbols": {"menu": {"frames": 2,}}})", {"malformed"}},
        BadCase{"not an object", R"([1, 2])", {"object"}},
        BadCase{"unknown top-level key", R"({"symbol": {}})", {"'symbol'"}},
        BadCase{"generator note that is not text", R"({"generated": 1, "symbols": {}})", {"'generated'"}},
        BadCase{"unknown symbol key", R"({"symbols": {"menu": {"frames": 2, "colour": 1}}})",
                {"symbol 'menu'", "'colour'"}},
        BadCase{"unknown placement key",
                R"({"symbols": {"menu": {"placements": [{"name": "btn", "symbol": "menu2", "size": 3}]},
                    "menu2": {}}})",
                {"symbol 'menu'", "placement 'btn'", "'size'"}},
        BadCase{"unknown text key",
                R"({"symbols": {"menu": {"placements": [{"name": "tf", "text": {"text": "a", "colour": "#000000"}}]}}})",
                {"symbol 'menu'", "'tf'", "'colour'"}},
        BadCase{"unknown filter key",
                R"({"symbols": {"menu": {"placements": [{"name": "b", "shape": [], "filters": [{"kind": "glow", "blur": 3}]}]}}})",
                {"symbol 'menu'", "'blur'"}},
        BadCase{"unknown sound key", R"({"sounds": {"Beep": {"wave": "sine", "pitch": 3}}})", {"sound 'Beep'", "'pitch'"}},
        BadCase{"unknown stage key", R"({"stage": {"width": 400, "fps": 40}})", {"stage", "'fps'"}},
        BadCase{"one name twice on one frame",
                R"({"symbols": {"menu": {"frames": 3, "placements": [
                    {"name": "btn", "shape": [], "from": 1, "to": 2},
                    {"name": "btn", "shape": [], "from": 2, "to": 3}]}}})",
                {"symbol 'menu'", "'btn'", "frame 2"}},
        BadCase{"placement naming a missing symbol",
                R"({"symbols": {"menu": {"placements": [{"name": "ghost", "symbol": "Ghost"}]}}})",
                {"symbol 'menu'", "'Ghost'"}},
        BadCase{"symbol defined twice in one file", R"({"symbols": {"menu": {}, "menu": {"frames": 2}}})",
                {"'menu'", "twice"}},
        BadCase{"bad colour", R"({"symbols": {"menu": {"placements": [{"name": "b", "shape": [], "tint": "#12345"}]}}})",
                {"symbol 'menu'", "'tint'", "#rrggbb"}},
        BadCase{"bad shape step",
                R"({"symbols": {"menu": {"placements": [{"name": "b", "shape": [["rect", 0, 0, 5]]}]}}})",
                {"symbol 'menu'", "'rect'"}},
        BadCase{"unknown shape step",
                R"({"symbols": {"menu": {"placements": [{"name": "b", "shape": [["star", 1]]}]}}})",
                {"symbol 'menu'", "'star'"}},
        BadCase{"no content", R"({"symbols": {"menu": {"placements": [{"name": "b", "x": 3}]}}})",
                {"symbol 'menu'", "'b'"}},
        BadCase{"two contents",
                R"({"symbols": {"menu": {"placements": [{"name": "b", "shape": [], "bitmap": "a.png"}]}}})",
                {"symbol 'menu'", "'b'"}},
        BadCase{"label past the last frame", R"({"symbols": {"menu": {"frames": 2, "labels": {"end": 3}}}})",
                {"symbol 'menu'", "'end'"}},
        BadCase{"span the wrong way round",
                R"({"symbols": {"menu": {"frames": 4, "placements": [{"name": "b", "shape": [], "from": 3, "to": 2}]}}})",
                {"symbol 'menu'", "'b'"}},
        BadCase{"wrong type", R"({"symbols": {"menu": {"frames": "two"}}})", {"symbol 'menu'", "'frames'"}},
        BadCase{"symbol containing itself on frame 1",
                R"({"symbols": {"a": {"placements": [{"symbol": "b"}]}, "b": {"placements": [{"symbol": "a"}]}}})",
                {"contains itself on frame 1", "a > b > a"}},
        BadCase{"stage root missing", R"({"stage": {"root": "Main"}})", {"stage", "'Main'"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// This is the counterpart of the error cases. btn's spans 1-2 and 3-4 share no frame, and menu
// placing itself only from frame 2 does not count as containing itself on frame 1, so validate
// accepts both.
TEST(DocumentTest, SameNameOnSeparateFramesAndSelfNestingAfterFrameOneAreFine) {
    auto doc = Document::parse(R"({"symbols": {"menu": {"frames": 4, "placements": [
        {"name": "btn", "shape": [], "from": 1, "to": 2},
        {"name": "btn", "shape": [], "from": 3, "to": 4},
        {"name": "again", "symbol": "menu", "from": 2}]}}})",
                               "ok.json");
    EXPECT_NO_THROW(doc->validate());
}

// Each test gets a new folder from mkdtemp under /tmp. TearDown deletes it with the error_code
// overload, so a failed removal does not throw during teardown.
class DocumentFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX suffix in place, so tmpl must be a writable array rather
        // than a string literal.
        char tmpl[] = "/tmp/lark-doc-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Replaces any earlier content of the file. The temporary stream flushes and closes at the end
    // of the statement, before any load reads the file.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    // The folder loads lazily; the symbol's first use reports its problem once (as a trace line, besides
    // standard error) and leaves the symbol out, and requireSymbol throws the same message. Returns it.
    std::string reportOnFirstUse(const std::string& symbol) {
        std::shared_ptr<Document> doc;
        // A default load must not throw even though the symbol is broken. If it does, doc stays
        // null and the helper returns an empty string, which will not match the caller's expected
        // message.
        EXPECT_EQ(errorOf([&] { doc = Document::load(dir.string()); }), "") << "a lazy load stops on " << symbol;
        if (!doc) return "";
        std::vector<std::string> lines;
        // The sink writes into the local vector lines, so it is installed only around the two
        // lookups and reset to nullptr before lines goes out of scope.
        setTraceSink([&](const std::string& line) { lines.push_back(line); });
        const SymbolDef* first = doc->symbol(symbol);
        // A second lookup checks that the problem is reported once and that the symbol stays left
        // out rather than being retried.
        const SymbolDef* again = doc->symbol(symbol);
        setTraceSink(nullptr);
        EXPECT_EQ(first, nullptr);
        EXPECT_EQ(again, nullptr);
        EXPECT_EQ(lines.size(), 1u) << "reported once";
        std::string thrown = errorOf([&] { doc->requireSymbol(symbol); });
        if (!lines.empty()) {
            // rfind(thrown, 0) == 0 checks that the trace line starts with the thrown message. The
            // line may carry more text after it.
            EXPECT_EQ(lines[0].rfind(thrown, 0), 0u) << lines[0];
        }
        return thrown;
    }
    fs::path dir;
};

// The plain load throws here, without Check::Full, so a symbol defined in two files is caught
// while the folder loads. The message must name both file paths.
TEST_F(DocumentFolderTest, ASymbolDefinedInTwoFilesNamesBothFilesAndTheSymbol) {
    write("a.json", R"({"symbols": {"menu": {}}})");
    write("b.json", R"({"symbols": {"menu": {"frames": 2}}})");
    std::string msg = errorOf([&] { Document::load(dir.string()); });
    EXPECT_NE(msg.find("'menu'"), std::string::npos) << msg;
    EXPECT_NE(msg.find((dir / "a.json").string()), std::string::npos) << msg;
    EXPECT_NE(msg.find((dir / "b.json").string()), std::string::npos) << msg;
}

// notes.txt is passed over because it is not *.json. .hidden.json is passed over too, even though
// its text is broken. menu in b_menu.json still resolves icon, which a_icon.json defines.
TEST_F(DocumentFolderTest, ReferencesMayCrossFilesAndOtherFilesAreIgnored) {
    write("b_menu.json", R"({"symbols": {"menu": {"placements": [{"name": "icon", "symbol": "icon"}]}}})");
    write("a_icon.json", R"({"symbols": {"icon": {}}})");
    write("notes.txt", "not a document");
    write(".hidden.json", "{broken");
    auto doc = Document::load(dir.string());
    EXPECT_TRUE(doc->symbol("menu"));
    EXPECT_TRUE(doc->symbol("icon"));
}

TEST_F(DocumentFolderTest, MissingReferencesAndUnreadableFoldersAreErrors) {
    write("menu.json", R"({"symbols": {"menu": {"placements": [{"name": "icon", "symbol": "icon"}]}}})");
    // Check::Full finds the missing reference during the load. The default lazy load must then
    // report the very same message on the first use of menu.
    std::string msg = errorOf([&] { Document::load(dir.string(), Document::Check::Full); });
    EXPECT_NE(msg.find("menu.json"), std::string::npos) << msg;
    EXPECT_NE(msg.find("'icon'"), std::string::npos) << msg;
    EXPECT_EQ(reportOnFirstUse("menu"), msg);

    // Once menu.json is deleted the folder holds no *.json file, which is a load error of its own.
    // A path that does not exist is named in its message.
    fs::remove(dir / "menu.json");
    EXPECT_NE(errorOf([&] { Document::load(dir.string()); }).find("no *.json"), std::string::npos);
    EXPECT_NE(errorOf([&] { Document::load((dir / "missing.json").string()); }).find("missing.json"),
              std::string::npos);

    // Two files that both set stage keys are refused even though the keys differ. The message must
    // name the second file, s2.json.
    write("s1.json", R"({"stage": {"width": 400}, "symbols": {"MainTimeline": {}}})");
    write("s2.json", R"({"stage": {"height": 700}})");
    msg = errorOf([&] { Document::load(dir.string()); });
    EXPECT_NE(msg.find("stage"), std::string::npos) << msg;
    EXPECT_NE(msg.find("s2.json"), std::string::npos) << msg;
}

TEST_F(DocumentFolderTest, ExtendPartsAddToASymbolFromAnyFileAfterAllAreLoaded) {
    // The part sorts before the file that defines its symbol.
    write("a_more.json", R"({"extend": {"Main": {"labels": {"two": 2},
        "placements": [{"name": "b", "shape": [], "from": 2}, {"name": "c", "symbol": "Icon"}]}}})");
    write("b_main.json", R"({"symbols": {"Main": {"frames": 3, "labels": {"one": 1},
        "placements": [{"name": "a", "shape": []}]}, "Icon": {}}})");
    write("c_last.json", R"({"extend": {"Main": {"placements": [{"name": "d", "shape": [], "to": 1}]}}})");
    // Extend parts are applied only after every file is read. That is why a_more.json can extend
    // Main before b_main.json defines it, and why its placement c can place Icon from b_main.json.
    auto doc = Document::load(dir.string());
    const SymbolDef* main = doc->symbol("Main");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->labels, (std::map<std::string, int>{{"one", 1}, {"two", 2}}));
    ASSERT_EQ(main->placements.size(), 4u);
    std::vector<std::string> order;
    for (const auto& p : main->placements) order.push_back(p.name);
    // Main's own placement a comes first. a_more.json's b and c follow, then c_last.json's d, and
    // the labels one and two merge into one map.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"})) << "parts stack on top, in file order";
    // An added placement keeps the path of the part file that supplied it, while the symbol's own
    // file stays b_main.json.
    EXPECT_EQ(main->placements[1].file, (dir / "a_more.json").string());
    EXPECT_EQ(main->file, (dir / "b_main.json").string());
}

TEST_F(DocumentFolderTest, ExtendPartsAreCheckedAndNameTheirOwnFile) {
    struct Case {
        const char* what;
        const char* part;
        std::vector<std::string> mentions;
        bool atLoad;  // found while the folder loads; otherwise when 'Main' is first used
    };
    // Main has frames 1-3, label one at frame 1 and placement a on frames 1-2. Each case's part
    // breaks one of these limits: late at 4 and z from 5 lie past frame 3, one is already a label,
    // and a from 2 clashes with a on frame 2.
    const std::string base = R"({"symbols": {"Main": {"frames": 3, "labels": {"one": 1},
        "placements": [{"name": "a", "shape": [], "to": 2}]}}})";
    for (const Case& c : {
             Case{"no such symbol", R"({"extend": {"Mian": {"labels": {"x": 1}}}})", {"'Mian'"}, true},
             Case{"unknown key", R"({"extend": {"Main": {"frames": 4}}})", {"'Main'", "'frames'"}, false},
             Case{"label past the end", R"({"extend": {"Main": {"labels": {"late": 4}}}})", {"'Main'", "'late'"}, false},
             Case{"label already there", R"({"extend": {"Main": {"labels": {"one": 2}}}})", {"'Main'", "'one'"}, false},
             Case{"placement past the end",
                  R"({"extend": {"Main": {"placements": [{"name": "z", "shape": [], "from": 5}]}}})", {"'Main'", "'z'"},
                  false},
             Case{"name clash with the symbol's own placement",
                  R"({"extend": {"Main": {"placements": [{"name": "a", "shape": [], "from": 2}]}}})",
                  {"'Main'", "'a'", "frame 2", "main.json"}, false},
             Case{"missing symbol placed",
                  R"({"extend": {"Main": {"placements": [{"name": "g", "symbol": "Ghost"}]}}})", {"'Main'", "'Ghost'"},
                  false},
         }) {
        // The folder is emptied and rebuilt for each case, so only main.json and this case's
        // part.json are present.
        fs::remove_all(dir);
        fs::create_directories(dir);
        write("main.json", base);
        write("part.json", c.part);
        // The Full-checked load gives the reference message. Every case must name part.json, the
        // file holding the faulty part.
        std::string msg = errorOf([&] { Document::load(dir.string(), Document::Check::Full); });
        EXPECT_NE(msg.find((dir / "part.json").string()), std::string::npos) << c.what << ": " << msg;
        for (const auto& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << c.what << ": " << msg;
        // A part for a symbol that does not exist (Mian) fails even the plain load. Faults inside
        // a part for an existing symbol wait until Main is first used, and must then give the same
        // message.
        if (c.atLoad) {
            EXPECT_EQ(errorOf([&] { Document::load(dir.string()); }), msg) << c.what;
        } else {
            EXPECT_EQ(reportOnFirstUse("Main"), msg) << c.what;
        }
    }
}

// parse alone leaves the extend part unapplied, so validate reports it under one.json. After
// applyExtensions merges the part, validate passes and label x sits at frame 1.
TEST(DocumentTest, AnExtendPartNeverAppliedIsReported) {
    auto doc = Document::parse(R"({"symbols": {"Main": {}}, "extend": {"Main": {"labels": {"x": 1}}}})", "one.json");
    std::string msg = errorOf([&] { doc->validate(); });
    EXPECT_NE(msg.find("one.json"), std::string::npos) << msg;
    doc->applyExtensions();
    EXPECT_NO_THROW(doc->validate());
    EXPECT_EQ(doc->symbol("Main")->labels.at("x"), 1);
}

}  // namespace
}  // namespace rt
