// A broken document on the player's two roads. A file whose outline is broken (a string not closed,
// brackets that do not match, top-level JSON that is not well-formed), or a root that does not pass its
// checks, stops the start with a message naming the file (and line, or symbol). Any other broken symbol,
// malformed JSON inside its definition included, is read only when it is first placed: it is reported then,
// once, naming its file and symbol, and left out, and the rest plays on. A headless run never opens SDL.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/player/HeadlessPlayer.h"
#include "runtime/sdl/SdlLibrary.h"
#include "runtime/timeline/Document.h"
#include "runtime/value/SourceDir.h"
#include "runtime/value/Trace.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

class DocumentRoads : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/lark-roads-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        fs::create_directories(dir / "doc");
        write("stage.json", R"({"stage": {"root": "Main"}})");
        setTraceSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        setTraceSink(nullptr);
        if (player.running()) player.shutdown();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / "doc" / name) << text; }
    // The message boot() throws, or "" when it boots.
    std::string boot() {
        HeadlessPlayer::Config c;
        c.document = (dir / "doc").string();
        c.dataDir = (dir / "data").string();
        try {
            player.boot(c);
        } catch (const DocumentError& e) {
            return e.what();
        }
        return "";
    }
    std::vector<std::string> tracesMentioning(const std::string& text) const {
        std::vector<std::string> out;
        for (const auto& t : traces)
            if (t.find(text) != std::string::npos) out.push_back(t);
        return out;
    }

    fs::path dir;
    HeadlessPlayer player;
    std::vector<std::string> traces;
};

TEST_F(DocumentRoads, AFileWhoseOutlineIsBrokenStopsTheStartNamingFileAndLine) {
    write("main.json", R"({"symbols": {"Main": {"frames": 2}}})");
    write("unused.json", "{\"symbols\": {\"Spare\": {\n  \"frames\": [2}\n}}");
    std::string msg = boot();
    EXPECT_NE(msg.find((dir / "doc" / "unused.json").string()), std::string::npos) << msg;
    EXPECT_NE(msg.find("malformed JSON at line 2"), std::string::npos) << msg;
    EXPECT_FALSE(player.running());
}

TEST_F(DocumentRoads, JsonBrokenInsideADefinitionIsReportedWhenTheSymbolIsFirstUsed) {
    write("main.json", R"({"symbols": {"Main": {"frames": 2, "placements": [{"name": "spare", "symbol": "Spare", "from": 2}]}}})");
    write("spare.json", "{\"symbols\": {\"Spare\": {\n  \"frames\": 2,\n}}}");
    ASSERT_EQ(boot(), "");
    player.frames(1);
    std::vector<std::string> reports = tracesMentioning("'Spare' is left out");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find((dir / "doc" / "spare.json").string() + ": symbol 'Spare': malformed JSON at line 3"),
              std::string::npos)
        << reports[0];
}

TEST_F(DocumentRoads, ABrokenRootStopsTheStartNamingItsFileAndSymbol) {
    write("main.json", R"({"symbols": {"Main": {"frames": 2, "placements": [{"name": "logo", "shape": [], "size": 3}]}}})");
    std::string msg = boot();
    EXPECT_NE(msg.find("main.json: symbol 'Main': placement 'logo': unknown property 'size'"), std::string::npos) << msg;
    EXPECT_FALSE(player.running());
}

TEST_F(DocumentRoads, ABrokenSymbolIsReportedWhenFirstPlacedAndTheRestPlaysOn) {
    write("main.json", R"({"symbols": {"Main": {"frames": 3, "placements": [
        {"name": "good", "symbol": "Good"},
        {"name": "bad", "symbol": "Broken", "from": 2},
        {"name": "worse", "symbol": "Nested", "from": 3}]},
      "Good": {"placements": [{"name": "dot", "shape": [["circle", 0, 0, 4]]}]}}})");
    write("parts.json", R"({"symbols": {"Broken": {"frames": "two"},
      "Nested": {"placements": [{"name": "me", "symbol": "Nested"}]}}})");
    ASSERT_EQ(boot(), "");
    EXPECT_TRUE(tracesMentioning("'Broken'").empty()) << "nothing is read before it is used";
    EXPECT_EQ(player.document()->symbolsRead(), 2u) << "the root and its frame-1 child";

    player.frames(1);
    std::vector<std::string> broken = tracesMentioning("symbol 'Broken' is left out");
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_NE(broken[0].find((dir / "doc" / "parts.json").string() + ": symbol 'Broken': 'frames' must be a number"),
              std::string::npos)
        << broken[0];
    EXPECT_TRUE(player.find("good"));
    EXPECT_EQ(player.read("currentFrame").toNumber(), 2);

    player.frames(1);  // a symbol that contains itself on frame 1 would never finish constructing
    std::vector<std::string> nested = tracesMentioning("'Nested' is left out");
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_NE(nested[0].find("symbol 'Nested' contains itself on frame 1 (Nested > Nested)"), std::string::npos)
        << nested[0];
    EXPECT_EQ(player.read("currentFrame").toNumber(), 3);

    player.frames(3);  // around again: each is reported once
    EXPECT_EQ(tracesMentioning("symbol 'Broken' is left out").size(), 1u);
    EXPECT_EQ(tracesMentioning("'Nested' is left out").size(), 1u);
    EXPECT_TRUE(player.find("good"));
}

TEST(PlayerBootLibraries, AHeadlessRunOpensNoSdl) {
    HeadlessPlayer player;
    HeadlessPlayer::Config c;
    c.document = rt::sourcePath("/tests/runtime/player/player_doc.json");
    player.boot(c);
    player.frames(5);
    player.screenshot((fs::temp_directory_path() / ("lark-nosdl-" + std::to_string(::getpid()) + ".png")).string());
    EXPECT_FALSE(SdlLibrary::loaded());
    fs::remove(fs::temp_directory_path() / ("lark-nosdl-" + std::to_string(::getpid()) + ".png"));
}

}  // namespace
}  // namespace rt
