// The banks of the letter-building games: the anagram groups of game 43 (counts per bank and group size,
// the telling rows, every word a dictionary word of its bank's length, groups of one set of letters, no word
// or set of letters twice) and the refused words of games 94 and 95 (how many of each, their lengths, and
// how many dictionary entries each fragment refuses).
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "games/letter_building/AnagramBank.h"
#include "games/letter_building/RefusedWords.h"
#include "shared/dictionary/Dictionary.h"

namespace lark::test {
namespace {

using Group = AnagramBank::Group;

// True only for a non-empty string made wholly of the ASCII letters a to z. std::all_of gives true
// on an empty range, so the empty check is what rejects "". An upper-case letter, a digit or a
// blank anywhere gives false, so "Abed" fails.
bool lowerLetterWord(const std::string& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The string is taken by value and sorted, so the caller's word is left as it was. The sorted
// letters are the key that all anagrams of one group share; for example "star" and "tsar" both
// give "arst".
std::string letters(std::string w) {
    std::sort(w.begin(), w.end());
    return w;
}

// One row of the count table. The bank is held by reference into the object that
// AnagramBank::banks() returns. groupsBySize maps a group size to the number of groups of that
// size, and words is the total number of words in the bank.
struct BankRule {
    const std::vector<Group>& bank;
    std::size_t length;
    std::map<std::size_t, int> groupsBySize;
    int words;
};

TEST(AnagramBank, CountsPerBankAndGroupSize) {
    const auto& b = AnagramBank::banks();
    // Each bank's word total is the sum of size times count. For a1 that is 3*24 + 4*9 + 5*2 =
    // 118, for a2 it is 63 + 32 + 15 + 12 = 122, and for a3 it is 42 + 16 + 5 + 6 = 69. Over all
    // three banks this gives 35 + 34 + 20 = 89 groups and 309 words.
    const std::vector<BankRule> rules{
        {b.a1, 4, {{3, 24}, {4, 9}, {5, 2}}, 118},
        {b.a2, 5, {{3, 21}, {4, 8}, {5, 3}, {6, 2}}, 122},
        {b.a3, 6, {{3, 14}, {4, 4}, {5, 1}, {6, 1}}, 69},
    };
    int groups = 0, words = 0;
    for (const auto& r : rules) {
        // Tags every failure inside this iteration with the bank's word length, so a miscount can
        // be traced to a1, a2 or a3.
        SCOPED_TRACE(r.length);
        std::map<std::size_t, int> sizes;
        int n = 0;
        for (const auto& g : r.bank) {
            ++sizes[g.size()];
            n += static_cast<int>(g.size());
            for (const auto& w : g) EXPECT_EQ(w.size(), r.length) << w;
        }
        // Comparing whole maps also fails when the bank holds a group size that its rule does not
        // list.
        EXPECT_EQ(sizes, r.groupsBySize);
        EXPECT_EQ(n, r.words);
        groups += static_cast<int>(r.bank.size());
        words += n;
    }
    EXPECT_EQ(groups, 89);
    EXPECT_EQ(words, 309);
}

TEST(AnagramBank, TellingRowsAsStored) {
    const auto& b = AnagramBank::banks();
    // The groups are compared with vector equality, so the words must match in their stored order.
    // {"abed", "bead", "bade"} would not be found even though it holds the same words.
    auto has = [](const std::vector<Group>& bank, const Group& g) {
        return std::find(bank.begin(), bank.end(), g) != bank.end();
    };
    EXPECT_TRUE(has(b.a1, {"abed", "bade", "bead"}));
    EXPECT_TRUE(has(b.a1, {"arts", "rats", "star", "tars", "tsar"}));
    EXPECT_TRUE(has(b.a2, {"weird", "wired", "wider"}));
    EXPECT_TRUE(has(b.a2, {"abets", "baste", "betas", "beast", "beats", "bates"}));
    EXPECT_TRUE(has(b.a3, {"asleep", "elapse", "please"}));
    EXPECT_TRUE(has(b.a3, {"esprit", "priest", "sprite", "stripe", "tripes", "ripest"}));
}

TEST(AnagramBank, GroupsAreDictionaryWordsOfOneSetOfLetters) {
    const auto& b = AnagramBank::banks();
    const auto& words1 = *Dictionary::words1();
    std::set<std::string> seenWords, seenLetters;
    for (const auto* bank : {&b.a1, &b.a2, &b.a3}) {
        for (const auto& g : *bank) {
            // The group's first word gives the key, and every other word in the group must sort to
            // the same letters.
            const std::string key = letters(g.front());
            // seenLetters is shared across all three banks. A second group with the same letters
            // fails here even when it sits in a different bank.
            EXPECT_TRUE(seenLetters.insert(key).second) << "two groups of the letters " << key;
            for (const auto& w : g) {
                EXPECT_TRUE(lowerLetterWord(w)) << w;
                EXPECT_EQ(letters(w), key) << w;
                EXPECT_TRUE(words1.contains(w)) << w << " is not in words1";
                // seenWords also spans every bank, so a word may stand in only one group of one
                // bank.
                EXPECT_TRUE(seenWords.insert(w).second) << w << " twice";
            }
        }
    }
}

TEST(AnagramBank, MalformedTextsGiveEmptyBanks) {
    // Each text is malformed in its own way: it is empty, it is an array instead of an object, it
    // lacks a2 and a3, a group holds a number, a group is empty, or a group is written as a plain
    // string. In every case all three banks must come back empty together with an error message,
    // so a text that is partly valid never gives a partial bank.
    for (const char* text : {"", "[]", "{\"a1\": []}", "{\"a1\": [[1]], \"a2\": [], \"a3\": []}",
                             "{\"a1\": [[]], \"a2\": [], \"a3\": []}", "{\"a1\": [\"abc\"], \"a2\": [], \"a3\": []}"}) {
        std::string error;
        auto banks = AnagramBank::parse(text, &error);
        EXPECT_TRUE(banks.a1.empty() && banks.a2.empty() && banks.a3.empty()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(RefusedWords, CountsLengthsAndWhatEachFragmentRefuses) {
    const auto& r = RefusedWords::list();
    // These are ASSERTs, so the checks that follow never run over lists of the wrong size.
    ASSERT_EQ(r.fragments.size(), 22u);
    ASSERT_EQ(r.words.size(), 4u);
    std::set<std::string> all;
    for (const auto& f : r.fragments) {
        EXPECT_TRUE(lowerLetterWord(f)) << f;
        EXPECT_GE(f.size(), 4u) << f;
        EXPECT_LE(f.size(), 7u) << f;
        // The set named all is shared by the fragments and the whole words. This means no string
        // may appear in both lists, or twice in either list.
        EXPECT_TRUE(all.insert(f).second) << f;
    }
    for (const auto& w : r.words) {
        EXPECT_TRUE(lowerLetterWord(w)) << w;
        EXPECT_GE(w.size(), 3u) << w;
        EXPECT_LE(w.size(), 4u) << w;
        EXPECT_TRUE(all.insert(w).second) << w;
    }
    // How many words1 entries each fragment refuses (reported, so a fragment that swallows ordinary words
    // shows up).
    const std::string& text = Dictionary::words1()->text();
    std::vector<std::string> entries;
    // The dictionary text is read as tokens separated by single blanks. Only a token longer than
    // two characters that starts and ends with a comma is kept, with both commas removed. For
    // example, ",cat," at positions 0 to 4 gives blank 5, and 5 - 0 > 2, so substr(1, 3) yields
    // "cat". When no blank is left, the last token runs to the end of the text, and at = size + 1
    // ends the loop.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t blank = text.find(' ', at);
        if (blank == std::string::npos) blank = text.size();
        if (blank - at > 2 && text[at] == ',' && text[blank - 1] == ',') entries.push_back(text.substr(at + 1, blank - at - 2));
        at = blank + 1;
    }
    // The lower bound catches a misread of the dictionary format. Too few entries would make each
    // fragment's count small for the wrong reason.
    ASSERT_GT(entries.size(), 170000u);
    for (const auto& f : r.fragments) {
        int n = 0;
        // A fragment counts against an entry wherever it occurs inside it. The bool result of the
        // comparison adds 0 or 1.
        for (const auto& e : entries) n += e.find(f) != std::string::npos;
        std::cout << "refused fragment " << f << ": " << n << " words1 entries\n";
        EXPECT_LE(n, 40) << f << " refuses too many words";
    }
}

TEST(RefusedWords, FragmentsAnywhereWholeWordsOnlyAlone) {
    // A fragment is refused anywhere inside a word, so "zzabcdzz" is refused. A whole word is
    // refused only when it stands alone, so "xyzs" is accepted. "abc", a prefix of the fragment,
    // is not refused either. An empty fragment that comes from parse must not refuse every word.
    RefusedWords r;
    r.fragments = {"abcd"};
    r.words = {"xyz"};
    EXPECT_TRUE(r.refuses("abcd"));
    EXPECT_TRUE(r.refuses("zzabcdzz"));
    EXPECT_TRUE(r.refuses("xyz"));
    EXPECT_FALSE(r.refuses("xyzs"));
    EXPECT_FALSE(r.refuses("abc"));
    EXPECT_FALSE(RefusedWords::parse("{\"fragments\": [\"\"], \"words\": []}").refuses("any"));
}

}  // namespace
}  // namespace lark::test
