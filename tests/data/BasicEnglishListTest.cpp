// The basic English list: its count, repeats, empty entries, letter case, lengths, first words, and that
// every word of three or more letters is a dictionary word.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "shared/dictionary/Dictionary.h"
#include "shared/letters/BasicEnglishList.h"

namespace lark::test {
namespace {

// The shared list under test, returned by reference.
const std::vector<std::string>& basicList() { return BasicEnglishList::words(); }

bool lowerLetters(const std::string& w) {
    // ASCII a to z only; an empty string also passes, because all_of over no characters is true.
    return std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

TEST(BasicEnglishList, CountsRepeatsAndEmptyEntries) {
    ASSERT_EQ(basicList().size(), 852u);
    // 852 entries but 848 distinct: "" three times adds 2 extra entries, and "cup" and "through"
    // add one each, 4 in all.
    EXPECT_EQ(std::set<std::string>(basicList().begin(), basicList().end()).size(), 848u);
    std::map<std::string, int> seen;
    for (const auto& w : basicList()) ++seen[w];
    std::map<std::string, int> repeated;
    for (const auto& [w, n] : seen)
        if (n > 1) repeated[w] = n;
    EXPECT_EQ(repeated, (std::map<std::string, int>{{"", 3}, {"cup", 2}, {"through", 2}}));
    EXPECT_EQ(std::vector<std::string>(basicList().begin(), basicList().begin() + 4),
              (std::vector<std::string>{"able", "about", "account", "acid"}));
}

TEST(BasicEnglishList, CaseAndLengths) {
    std::set<std::string> notLower;
    int longer = 0;
    for (const auto& w : basicList()) {
        // Empty entries are skipped before the case and length checks.
        if (w.empty()) continue;
        if (!lowerLetters(w)) {
            notLower.insert(w);
            continue;
        }
        EXPECT_LE(w.size(), 14u) << w;
        if (w.size() > 8) ++longer;
    }
    // Exactly three entries fail the lower-case test, and they skip the length checks.
    EXPECT_EQ(notLower, (std::set<std::string>{"I", "FALSE", "TRUE"}));
    // Entries of 9 to 14 letters number 52.
    EXPECT_EQ(longer, 52);
}

TEST(BasicEnglishList, EveryLongerEntryIsADictionaryWord) {
    const auto& words1 = *Dictionary::words1();
    const auto& words2 = *Dictionary::words2();
    for (const auto& w : basicList()) {
        // Entries under three letters, the empty ones among them, are not looked up.
        if (w.size() < 3) continue;
        std::string lower = w;
        // Lower-cased first, so "FALSE" is looked up as "false".
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return std::tolower(c); });
        EXPECT_TRUE(words1.contains(lower) || words2.contains(lower)) << w;
    }
}

TEST(BasicEnglishList, ABrokenFileGivesAnEmptyList) {
    std::string error;
    // A JSON object instead of an array gives an empty list and sets the error text.
    EXPECT_TRUE(BasicEnglishList::parse("{\"a\": 1}", &error).empty());
    EXPECT_FALSE(error.empty());
    // A single non-string element or an unterminated array rejects the whole list, while an empty
    // string element is kept.
    EXPECT_TRUE(BasicEnglishList::parse("[\"cat\", 3]").empty());
    EXPECT_TRUE(BasicEnglishList::parse("[\"cat\"").empty());
    EXPECT_EQ(BasicEnglishList::parse("[\"cat\", \"\"]"), (std::vector<std::string>{"cat", ""}));
}

}  // namespace
}  // namespace lark::test
