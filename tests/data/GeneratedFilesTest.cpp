// The generated files are what their generators write today, and each says so in its first line: the test
// copies the generators' folders into a temporary folder, runs every generator there and compares what each
// wrote with the source tree. A hand edit of a generated file, a generator changed without running it, or a
// generated file its generator no longer writes all fail here, with the file's name.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "runtime/value/SourceDir.h"

namespace lark::test {
namespace {

namespace fs = std::filesystem;

struct Generator {
    std::string script;             // from the source root
    std::string folder;             // where it runs, from the source root
    std::vector<std::string> args;  // its output, for those that take one
};

// Every generator of the tree, as its usage says to run it.
const std::vector<Generator>& generators() {
    static const std::vector<Generator> g{
        {"document/tools/clips/gen_doc.py", ".", {}},
        {"document/tools/clips/gen_cpp.py", ".", {}},
        {"document/tools/gen_menu.py", "document", {"menu.json"}},
        {"document/tools/gen_menus_panels.py", "document", {"panels_menus.json"}},
        {"document/tools/gen_online_challenges.py", "document", {"online_challenges.json"}},
        {"document/tools/gen_online_leaderboard.py", "document", {"online_leaderboard.json"}},
        {"document/tools/gen_settings.py", "document", {"panels_settings.json"}},
        {"document/tools/gen_spelling_choice.py", "document", {}},
        {"document/tools/gen_tile_path.py", ".", {}},
        {"document/tools/gen_word_search.py", ".", {}},
        {"document/tools/gen_trivia.py", ".", {}},
        {"document/tools/gen_letter_building.py", ".", {}},
        {"document/tools/gen_grammar.py", ".", {}},
        {"data/tools/make_misspellings.py", ".", {}},
    };
    return g;
}

// The scripts of the generators' folders that are not run here, and why.
const std::map<std::string, std::string>& notRun() {
    static const std::map<std::string, std::string> n{
        {"document/tools/docgen.py", "the helpers the document generators import"},
        {"document/tools/clips/art.py", "the art helpers gen_doc.py imports"},
        {"document/tools/clips/classes.py", "the class tables the clip generators import"},
        {"document/tools/clips/gen_tables.py", "prints tables to paste into a test; writes no file"},
        {"data/tools/check_grammar_banks.py", "checks the grammar banks as the data tests do; writes no file"},
        {"data/tools/dictcheck.py", "the word-list check make_misspellings.py imports"},
        {"data/tools/misspelling_words.py", "the words make_misspellings.py reads"},
        // Its two outputs (7 MB of word lists in a format with no room for a note) are described by
        // data/WORDLISTS-SOURCES.md; it reads word-list packages a build machine need not have.
        {"data/make_wordlists.py", "needs the scowl and wordnet packages"},
        // The same for the word-search lists (22 one-line lists; data/wordsearch/SOURCES.md describes them).
        {"data/wordsearch/make_lists.py", "needs the scowl, hunspell, mythes and voikko packages"},
    };
    return n;
}

// The folders the generators read and write, copied whole.
const std::vector<std::string> kFolders = {"document", "data", "shared/clips", "shared/stageclips"};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string firstLine(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

class GeneratedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "larkgen-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        copy = tmpl;
        for (const auto& f : kFolders) {
            fs::create_directories(copy / f);
            fs::copy(source / f, copy / f, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(copy, ec);
    }

    // Every file of the copied folders with its modification time.
    std::map<fs::path, fs::file_time_type> stamps() const {
        std::map<fs::path, fs::file_time_type> m;
        for (const auto& f : kFolders)
            for (const auto& e : fs::recursive_directory_iterator(copy / f))
                if (e.is_regular_file()) m[fs::relative(e.path(), copy)] = e.last_write_time();
        return m;
    }

    const fs::path source = rt::sourcePath();
    fs::path copy;
};

TEST_F(GeneratedFiles, EveryScriptOfTheDocumentAndDataIsRunOrSaysWhyNot) {
    std::set<std::string> known;
    for (const auto& g : generators()) known.insert(g.script);
    for (const auto& [script, why] : notRun()) known.insert(script);
    for (const char* folder : {"document", "data"}) {
        for (const auto& e : fs::recursive_directory_iterator(source / folder)) {
            if (e.path().extension() != ".py") continue;
            EXPECT_TRUE(known.count(fs::relative(e.path(), source).string()))
                << fs::relative(e.path(), source) << " is a script no one runs: add it to the generators";
        }
    }
}

TEST_F(GeneratedFiles, RunningEveryGeneratorAgainChangesNothing) {
    // Apart from the copies' own times, so that a rewrite with the same bytes still counts as written.
    auto before = stamps();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    // The generators are independent of each other; they run side by side to keep the test short.
    std::vector<int> status(generators().size(), -1);
    std::vector<std::thread> runs;
    for (std::size_t i = 0; i < generators().size(); ++i) {
        runs.emplace_back([this, i, &status] {
            const Generator& g = generators()[i];
            std::string cmd = "cd " + quoted((copy / g.folder).string()) + " && PYTHONDONTWRITEBYTECODE=1 python3 " +
                              quoted((copy / g.script).string());
            for (const auto& a : g.args) cmd += " " + quoted(a);
            cmd += " > " + quoted((copy / ("run-" + std::to_string(i) + ".log")).string()) + " 2>&1";
            status[i] = std::system(cmd.c_str());
        });
    }
    for (auto& t : runs) t.join();
    for (std::size_t i = 0; i < generators().size(); ++i)
        ASSERT_EQ(status[i], 0) << generators()[i].script << " failed:\n"
                                << slurp(copy / ("run-" + std::to_string(i) + ".log"));

    // What each generator wrote: the same bytes as the tree holds, and a first line that names a generator.
    std::map<std::string, int> writtenBy;
    std::set<fs::path> written;
    for (const auto& [file, stamp] : stamps()) {
        auto was = before.find(file);
        if (was != before.end() && was->second == stamp) continue;
        written.insert(file);
        EXPECT_TRUE(fs::exists(source / file)) << file << " is written but not in the tree";
        EXPECT_EQ(slurp(copy / file), slurp(source / file)) << file << " differs from what its generator writes";
        const std::string line = firstLine(copy / file);
        bool named = false;
        for (const auto& g : generators()) {
            if (line.find("Written by " + g.script) == std::string::npos) continue;
            named = true;
            ++writtenBy[g.script];
        }
        EXPECT_TRUE(named) << file << ": its first line does not name its generator: " << line;
    }
    for (const auto& g : generators()) EXPECT_GT(writtenBy[g.script], 0) << g.script << " wrote no file it names";

    // A file that says it is generated but that no generator wrote is left over from an earlier run.
    for (const auto& [file, stamp] : before) {
        if (!written.count(file) && firstLine(copy / file).find("Written by ") != std::string::npos)
            ADD_FAILURE() << file << " says it is generated, but no generator writes it any more";
    }
}

}  // namespace
}  // namespace lark::test
