// Reading the two data files: malformed text is refused with an error that names the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/data/MisspellingTestSupport.h"

namespace lark::test {
namespace {

// Runs `fn`, expecting a std::runtime_error whose message names `file`.
template <typename Fn>
void expectRefused(Fn fn, const std::string& file, const std::string& what) {
    try {
        fn();
        ADD_FAILURE() << what << ": accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << what << ": " << e.what();
    }
}

// The reference file's text around a list of entries, as its generator writes it.
std::string referenceText(const std::string& entries) {
    return R"({"generated": "Written by data/tools/make_misspellings.py; edit there", "entries": )" + entries + "}";
}

TEST(MisspellingListLoad, MalformedReferenceTextIsRefused) {
    const char* cases[][2] = {
        {"not JSON", "[[\"absence\", \"apsence\"]"},
        {"not a list", "{\"absence\": \"apsence\"}"},
        {"empty list", "[]"},
        {"entry of one word", "[[\"absence\"]]"},
        {"entry of four words", "[[\"absence\", \"apsence\", \"absense\", \"absens\"]]"},
        {"number for a word", "[[\"absence\", 3]]"},
        {"word with a blank", "[[\"absence \", \"apsence\"]]"},
        {"entry not a list", "[\"absence\"]"},
    };
    for (const auto& c : cases)
        expectRefused([&] { MisspellingList::parseReference(referenceText(c[1])); }, "misspellings.json", c[0]);
    // A bare list, without the object that names its generator, is not the file's form.
    expectRefused([&] { MisspellingList::parseReference("[[\"absence\", \"apsence\"]]"); }, "misspellings.json",
                  "bare list");
    EXPECT_EQ(MisspellingList::parseReference(
                  referenceText("[[\"absence\", \"apsence\", \"absense\"], [\"able\", \"abel\"]]")),
              (Entries{{"absence", "apsence", "absense"}, {"able", "abel"}}));
}

// A copies text that names every game, with `game14` standing in for game 14's rules.
std::string copiesText(const std::string& game14, const std::string& foreign = R"([["kettle", "kettel"]])") {
    std::string games;
    for (int g : {12, 13, 15, 16, 17, 18, 19, 41, 58}) games += "\"" + std::to_string(g) + R"(": {"copy": [1]}, )";
    return R"({"foreign": )" + foreign + R"(, "games": {)" + games + R"("14": )" + game14 + "}}";
}

TEST(MisspellingListLoad, CopyRulesAreAppliedAndCheckedAgainstTheReference) {
    const Entries ref = {{"absence", "apsence", "absense"}, {"able", "abel"}, {"night", "nigth"}};
    const auto copies = MisspellingList::parseCopies(
        copiesText(R"({"copy": [{"from": 2, "to": 3}, {"foreign": 1}, 1, 3], "replace": {"3": ["night", "nite"]}})"),
        ref);
    EXPECT_EQ(copies.at(14), (Entries{{"able", "abel"}, {"night", "nite"}, {"kettle", "kettel"},
                                     {"absence", "apsence", "absense"}, {"night", "nite"}}));
    EXPECT_EQ(copies.at(58), (Entries{{"absence", "apsence", "absense"}}));

    const char* bad[][2] = {
        {"position past the end", R"({"copy": [4]})"},
        {"position zero", R"({"copy": [0]})"},
        {"range past the end", R"({"copy": [{"from": 1, "to": 9}]})"},
        {"backward range", R"({"copy": [{"from": 3, "to": 1}]})"},
        {"missing foreign entry", R"({"copy": [{"foreign": 2}]})"},
        {"unknown item", R"({"copy": ["able"]})"},
        {"no copy list", R"({"replace": {}})"},
        {"replacing a missing position", R"({"copy": [1], "replace": {"7": ["able", "abel"]}})"},
        {"replacing by a non-entry", R"({"copy": [1], "replace": {"1": "able"}})"},
    };
    for (const auto& c : bad)
        expectRefused([&] { MisspellingList::parseCopies(copiesText(c[1]), ref); }, "misspelling-copies.json", c[0]);
    expectRefused([&] { MisspellingList::parseCopies(R"({"games": {"12": {"copy": [1]}}})", ref); },
                  "misspelling-copies.json", "games missing");
    expectRefused([&] { MisspellingList::parseCopies("[1, 2", ref); }, "misspelling-copies.json", "not JSON");
}

// The real loader reads the data folder once per process; a fresh process shows what a missing file does.
TEST(MisspellingListLoadDeathTest, MissingFilesAreReportedNotFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto empty = std::filesystem::temp_directory_path() / "larkspoon-no-misspellings";
    std::filesystem::create_directories(empty);
    EXPECT_EXIT(
        {
            setenv("LARKSPOON_DATA_DIR", empty.c_str(), 1);
            int refused = 0;
            for (int i = 0; i < 2; ++i) {
                try {
                    MisspellingList::copyFor(12);
                } catch (const std::runtime_error& e) {
                    if (std::string(e.what()).find("misspellings.json") != std::string::npos) ++refused;
                }
            }
            // What the games call: the same failure gives an empty list instead of an exception.
            const bool empty = MisspellingList::copyOrEmpty(12)->length() == 0;
            std::exit(refused == 2 && empty ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lark::test
