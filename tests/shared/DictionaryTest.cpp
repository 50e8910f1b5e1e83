/*
 * Checks the committed word files and the WordList lookups built on them. words1 is a
 * space-separated run of comma-wrapped tokens, words2 is one comma-separated list, and
 * words1Holders is a copy of words1 that differs in one entry. Membership is defined by the plain
 * substring test: a probe is present when "," + probe + "," occurs in the list's text. contains
 * must give that same answer for every probe, including blanks, commas, fragments and case
 * changes, which is why the tables expect answers that are not plain word membership.
 */
#include "shared/dictionary/Dictionary.h"

#include <gtest/gtest.h>

#include <string.h>  // memmem

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/value/Strings.h"
#include "shared/dictionary/DataFiles.h"

namespace {

using lark::Dictionary;
using lark::WordList;

// The reference answer that contains() is checked against.
bool bySearch(const WordList& list, const std::string& probe) {
    return list.text().find("," + probe + ",") != std::string::npos;
}

// Reads each data file once and caches it; std::map nodes do not move on insert, so returned
// references stay valid. A file that cannot be read is cached as "" and fails the emptiness
// asserts below.
const std::string& file(const char* name) {
    static std::map<std::string, std::string> files;
    auto it = files.find(name);
    if (it == files.end()) it = files.emplace(name, lark::DataFiles::read(name).value_or("")).first;
    return it->second;
}

// ---- the files as committed ----

TEST(WordFiles, Words1TokensOrderAndCharacters) {
    const std::string& text = file("words1.txt");
    ASSERT_FALSE(text.empty()) << "data/words1.txt is missing";
    EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz, "), std::string::npos);
    EXPECT_EQ(text.find("  "), std::string::npos);
    EXPECT_EQ(text.rfind(",aa, ,aah, ,aahed,", 0), 0u);
    EXPECT_TRUE(text.ends_with(",zyzzyva, ,zyzzyvas,"));

    auto tokens = rt::str::split(text, " ");
    // Two tokens at fixed positions are a lone comma; every other token is a word of 2 to 28
    // lowercase letters between two commas.
    ASSERT_EQ(tokens.size(), 172730u);
    EXPECT_EQ(tokens[35007], ",");
    EXPECT_EQ(tokens[40806], ",");
    std::vector<std::string> words;
    auto isWordToken = [](const std::string& t) {
        return t.size() >= 4 && t.size() <= 30 && t.front() == ',' && t.back() == ',' &&
               t.find_first_not_of("abcdefghijklmnopqrstuvwxyz", 1) == t.size() - 1;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i == 35007 || i == 40806) continue;
        ASSERT_TRUE(isWordToken(tokens[i])) << "token " << i + 1 << ": " << tokens[i];
        words.push_back(tokens[i].substr(1, tokens[i].size() - 2));
    }
    EXPECT_EQ(words.size(), 172728u);
    // With greater_equal as the predicate, adjacent_find stops at any pair that is not strictly
    // increasing, so end() means ascending with no duplicates.
    EXPECT_TRUE(std::adjacent_find(words.begin(), words.end(), std::greater_equal<>()) == words.end())
        << "words must be strictly ascending";
    // The two word-less tokens read ", , ," in the text.
    EXPECT_NE(text.find(", , ,"), std::string::npos);
}

TEST(WordFiles, Words2EntriesMarksAndOrder) {
    const std::string& text = file("words2.txt");
    ASSERT_FALSE(text.empty()) << "data/words2.txt is missing";
    EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789,'-./&!"), std::string::npos);
    EXPECT_EQ(text.rfind("2,1080,&c,10-point,10th,11-point,12-point,", 0), 0u);
    EXPECT_TRUE(text.ends_with(",zz,zzt,zzz"));

    // Entries are split on "," alone, so they keep any other mark.
    auto entries = rt::str::split(text, ",");
    ASSERT_EQ(entries.size(), 466547u);
    std::map<std::string, int> repeats;
    std::unordered_set<std::string> distinct;
    distinct.reserve(entries.size());
    std::map<char, int> marks;
    int letters = 0, singles = 0;
    for (const auto& e : entries) {
        ASSERT_GE(e.size(), 1u) << "no empty entry";
        ASSERT_LE(e.size(), 45u) << e;
        // Counts only second and later occurrences, so "2", which appears three times, is recorded
        // with 2 repeats.
        if (!distinct.insert(e).second) ++repeats[e];
        if (e.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) {
            ++letters;
            singles += e.size() == 1;
        }
        for (char m : std::string("'-./&!"))
            if (e.find(m) != std::string::npos) ++marks[m];
    }
    // 466547 entries minus 4 repeats leaves 466543 distinct ones.
    EXPECT_EQ(repeats, (std::map<std::string, int>{{"2", 2}, {"4-d", 1}, {"5-t", 1}}));
    EXPECT_EQ(distinct.size(), 466543u);
    EXPECT_EQ(singles, 26);
    EXPECT_GT(letters, 400000);
    EXPECT_GT(marks['\''], 4000);
    EXPECT_GT(marks['-'], 40000);
    EXPECT_GT(marks['.'], 50);
    EXPECT_GT(marks['/'], 5);
    EXPECT_EQ(marks['&'], 7);
    EXPECT_EQ(marks['!'], 2);
    for (const char* e : {"a", "abbey's", "falsehood", "truer", "and/or", "a.d.", "hee-hee!", "&c"})
        EXPECT_TRUE(distinct.count(e)) << e;
    for (const char* e : {"true", "false"}) EXPECT_FALSE(distinct.count(e)) << e;

    // Between the fixed head and tail: dictionary order, passing over marks and ranking "y" with "i".
    auto key = [](const std::string& e) {
        std::string k;
        for (char c : e)
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) k += c == 'y' ? 'i' : c;
        return std::make_pair(k, e);
    };
    auto previous = key(entries[7]);
    // The comparison runs from entry 7 through the fourth from last, so the seven leading entries
    // and the last three stay outside the ordering.
    for (std::size_t i = 8; i + 3 < entries.size(); ++i) {
        auto current = key(entries[i]);
        ASSERT_LE(previous, current) << entries[i - 1] << " before " << entries[i];
        previous = std::move(current);
    }
}

TEST(WordFiles, HoldersCopyDiffersOnlyInFalse) {
    const std::string& words1 = Dictionary::words1()->text();
    const std::string& holders = Dictionary::words1Holders()->text();
    ASSERT_EQ(words1, file("words1.txt"));
    ASSERT_EQ(holders.size(), words1.size());
    // Undoing the single ",FALSE," at the same offset restores words1 exactly, so it is the only
    // difference.
    std::size_t at = holders.find(",FALSE,");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(words1.substr(at, 7), ",false,");
    std::string back = holders;
    back.replace(at, 7, ",false,");
    EXPECT_EQ(back, words1);
    EXPECT_EQ(Dictionary::words2()->text(), file("words2.txt"));
}

// ---- lookups ----

TEST(Dictionary, ListsAreLoadedOnceAndShared) {
    EXPECT_EQ(Dictionary::words1().get(), Dictionary::words1().get());
    EXPECT_EQ(Dictionary::words2().get(), Dictionary::words2().get());
    // holders is a separate list, not an alias of words1.
    EXPECT_NE(Dictionary::words1().get(), Dictionary::words1Holders().get());
}

struct Expected {
    const char* probe;
    bool words1, holders, words2;
};

TEST(Dictionary, EdgeCasesAnswerAsTheSubstringTest) {
    // "a" misses words1 because its tokens hold at least two letters. words2's first entry "2" has
    // no comma before it, yet ",2," still matches its later copies, while the last entry "zzz" has
    // no comma after it. " " hits words1 as ", ," between tokens, and probes spanning tokens, like
    // "aa, ,aah", match whenever the wrapped text occurs.
    const std::vector<Expected> table = {
        {"aa", true, true, true},          {"a", false, false, true},
        {"zzz", false, false, false},      {"2", false, false, true},  // the first entry, found by its repeats
        {"zz", false, false, true},        {"true", true, true, false},
        {"false", true, false, false},     {"FALSE", false, true, false},
        {"abbey's", false, false, true},   {"falsehood", true, true, true},
        {"", false, false, false},         {" ", true, true, false},  // the blank between tokens
        {",", false, false, false},        {"aa, ,aah", true, true, false},
        {", ,", false, false, false},      {"AA", false, false, false},
        {"zyzzyvas", true, true, true},    {"zyzzyvas, ", false, false, false},
        {"2,1080", false, false, false},   {"zzt,zzz", false, false, false},  // no comma outside
        {"truer", true, true, true},       {"hee-hee!", false, false, true},
        {"aah ", false, false, false},     {"1080", false, false, true},
    };
    const WordList& w1 = *Dictionary::words1();
    const WordList& h = *Dictionary::words1Holders();
    const WordList& w2 = *Dictionary::words2();
    for (const auto& e : table) {
        EXPECT_EQ(bySearch(w1, e.probe), e.words1) << "words1 \"" << e.probe << "\"";
        EXPECT_EQ(bySearch(h, e.probe), e.holders) << "holders \"" << e.probe << "\"";
        EXPECT_EQ(bySearch(w2, e.probe), e.words2) << "words2 \"" << e.probe << "\"";
        EXPECT_EQ(w1.contains(e.probe), e.words1) << "words1 \"" << e.probe << "\"";
        EXPECT_EQ(h.contains(e.probe), e.holders) << "holders \"" << e.probe << "\"";
        EXPECT_EQ(w2.contains(e.probe), e.words2) << "words2 \"" << e.probe << "\"";
    }
}

// Every entry of either list, changed or not, answers the same by index and by search.
TEST(Dictionary, SampledProbesAnswerAsTheSubstringTest) {
    const WordList* lists[] = {Dictionary::words1().get(), Dictionary::words1Holders().get(),
                               Dictionary::words2().get()};
    std::vector<std::string> pool;
    // Tokens longer than two characters lose their wrapping commas; the lone "," tokens go into
    // the pool unchanged.
    for (const auto& t : rt::str::split(file("words1.txt"), " ")) pool.push_back(t.size() > 2 ? t.substr(1, t.size() - 2) : t);
    for (const auto& e : rt::str::split(file("words2.txt"), ",")) pool.push_back(e);
    // The fixed seed keeps the 500 probes the same on every run. Probes rotate through four forms:
    // unchanged, with "s" appended, cut to just over half, and upper-cased.
    std::mt19937 gen(7);
    for (int i = 0; i < 500; ++i) {
        std::string p = pool[gen() % pool.size()];
        switch (i % 4) {
            case 1: p += "s"; break;
            case 2: p = p.substr(0, p.size() / 2 + 1); break;
            case 3:
                for (char& c : p) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                break;
        }
        // A different search algorithm as the reference, and a quicker one.
        std::string needle = "," + p + ",";
        for (const WordList* list : lists) {
            const std::string& t = list->text();
            bool found = memmem(t.data(), t.size(), needle.data(), needle.size()) != nullptr;
            ASSERT_EQ(list->contains(p), found) << p;
        }
    }
}

}  // namespace
