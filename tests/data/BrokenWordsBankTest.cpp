// The broken words of game 48, derived from the definition bank: the reference keeps "salt", "sneeze" and an
// album whose definition goes on after "for holding photographs"; the copy drops the three-letter words,
// "salt" and "sneeze", cuts the album's definition there and keeps the reference's order, which gives its
// word lengths, its capital and small initials, its stops and its telling rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "games/grammar/GrammarBanks.h"
#include "runtime/value/Strings.h"
#include "shared/banks/DefinitionBank.h"

namespace lark::test {
namespace {

using Pair = GrammarBanks::Pair;

const std::string* definitionOf(const std::vector<Pair>& bank, const std::string& word) {
    for (const auto& [w, d] : bank)
        if (w == word) return &d;
    return nullptr;
}

TEST(BrokenWordsBank, TheReferenceHoldsWhatTheCopyLeavesOutOrCuts) {
    const auto& reference = DefinitionBank::entries();
    for (const char* word : {"salt", "sneeze"}) EXPECT_NE(definitionOf(reference, word), nullptr) << word;
    const std::string* album = definitionOf(reference, "album");
    ASSERT_NE(album, nullptr);
    const auto cut = album->find("for holding photographs");
    ASSERT_NE(cut, std::string::npos);
    EXPECT_GT(album->size(), cut + std::string("for holding photographs.").size());
}

TEST(BrokenWordsBank, TheDerivedCopyHasItsCountsAndRows) {
    const auto& bank = GrammarBanks::brokenWords();
    ASSERT_EQ(bank.size(), 317u);
    EXPECT_EQ(bank.front(), Pair("fear", "an unpleasant emotion or thought that you have when you are worried or frightened by something dangerous."));
    EXPECT_EQ(bank.back(), Pair("terminate", "To put an end or stop to."));
    EXPECT_EQ(*definitionOf(bank, "hexagon"), "A figure with six angles.");
    EXPECT_EQ(*definitionOf(bank, "finally"), "At last.");
    EXPECT_EQ(*definitionOf(bank, "album"), "a book with empty pages for holding photographs.");
    for (const char* gone : {"salt", "sneeze", "air", "sky"}) EXPECT_EQ(definitionOf(bank, gone), nullptr) << gone;

    std::map<int, int> lengths;
    std::set<std::string> words;
    int small = 0, capital = 0, stops = 0, shortest = 1000, longest = 0, levels = 0;
    for (const auto& [word, definition] : bank) {
        ++lengths[rt::str::length(word)];
        words.insert(word);
        levels += word == "level";
        EXPECT_EQ(word.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << word;
        small += definition[0] >= 'a' && definition[0] <= 'z';
        capital += definition[0] >= 'A' && definition[0] <= 'Z';
        stops += definition.back() == '.';
        shortest = std::min(shortest, rt::str::length(definition));
        longest = std::max(longest, rt::str::length(definition));
    }
    EXPECT_EQ(lengths, (std::map<int, int>{{4, 82}, {5, 73}, {6, 50}, {7, 40}, {8, 35}, {9, 23}, {10, 11}, {11, 2}, {12, 1}}));
    EXPECT_EQ(words.size(), 316u);
    EXPECT_EQ(levels, 2);
    EXPECT_EQ(small, 274);
    EXPECT_EQ(capital, 43);
    EXPECT_EQ(stops, 311);
    EXPECT_EQ(shortest, 8);
    EXPECT_EQ(longest, 143);

    // The reference's order, less what was left out.
    std::vector<std::string> expected;
    for (const auto& [word, definition] : DefinitionBank::entries())
        if (rt::str::length(word) != 3 && word != "salt" && word != "sneeze") expected.push_back(word);
    std::vector<std::string> got;
    for (const auto& [word, definition] : bank) got.push_back(word);
    EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace lark::test
