// The grammar test's bank: 286 [wrong, correct] pairs, the first, last and telling pairs as given, every
// sentence distinct and 11 to 66 characters long, clean ends, typographic apostrophes, and a wrong sentence
// that differs from its correct form in one run of words only (an end mark missing on one side aside).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/grammar/GapSentenceText.h"
#include "games/grammar/GrammarBanks.h"
#include "runtime/value/Strings.h"

namespace lark::test {
namespace {

using Pair = GrammarBanks::Pair;

bool endsWithMark(const std::string& s) { return !s.empty() && (s.back() == '.' || s.back() == '?' || s.back() == '!'); }

// The words that differ between the two sentences once their common start and common end are set aside.
std::pair<std::size_t, std::size_t> differingWords(std::string wrong, std::string right) {
    if (endsWithMark(wrong) && !endsWithMark(right)) wrong.pop_back();
    if (endsWithMark(right) && !endsWithMark(wrong)) right.pop_back();
    const auto a = rt::str::split(wrong, " "), b = rt::str::split(right, " ");
    std::size_t head = 0;
    while (head < std::min(a.size(), b.size()) && a[head] == b[head]) ++head;
    std::size_t tail = 0;
    while (tail < std::min(a.size(), b.size()) - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    return {a.size() - head - tail, b.size() - head - tail};
}

TEST(GrammarTestBank, PairsInTheirPlacesAndTheTellingRows) {
    const auto& bank = GrammarBanks::grammarTest();
    ASSERT_EQ(bank.size(), 286u);
    EXPECT_EQ(bank.front(), Pair("I have visited Mexico last weekend.", "I visited Mexico last weekend."));
    EXPECT_EQ(bank.back(), Pair("He learned to play tennis, to swim and sail.", "He learned to play tennis, to swim and to sail."));
    for (const Pair& p : {Pair("The woman which works here is from Germany", "The woman who works here is from Germany."),
                          Pair("Where I can find a bank?", "Where can I find a bank?"),
                          Pair("There were less people than we had expected.", "There were fewer people than we had expected."),
                          Pair("If I would have money, I would buy a car.", "If I had money, I would buy a car.")})
        EXPECT_NE(std::find(bank.begin(), bank.end(), p), bank.end()) << p.first;
}

TEST(GrammarTestBank, SentencesAreDistinctCleanAndOfTheirLengths) {
    std::set<std::string> seen;
    int withApostrophe = 0, withOpeningQuote = 0;
    for (const auto& [wrong, right] : GrammarBanks::grammarTest()) {
        SCOPED_TRACE(wrong);
        EXPECT_TRUE(endsWithMark(wrong) || endsWithMark(right));
        for (const std::string& s : {wrong, right}) {
            EXPECT_TRUE(seen.insert(s).second) << "twice: " << s;
            EXPECT_GE(rt::str::length(s), 11) << s;
            EXPECT_LE(rt::str::length(s), 66) << s;
            const std::u16string u = rt::str::toU16(s);
            EXPECT_FALSE(GapSentenceText::isWhiteSpace(u.front())) << s;
            EXPECT_FALSE(GapSentenceText::isWhiteSpace(u.back())) << s;
            EXPECT_EQ(s.find("  "), std::string::npos) << s;
            EXPECT_EQ(s.find('\''), std::string::npos) << "apostrophes are typographic: " << s;
        }
        withApostrophe += (wrong + right).find("\u2019") != std::string::npos;
        withOpeningQuote += (wrong + right).find("\u2018") != std::string::npos;
    }
    EXPECT_EQ(seen.size(), 572u);
    EXPECT_GT(withApostrophe, 10);
    EXPECT_EQ(withOpeningQuote, 1);
}

TEST(GrammarTestBank, TheWrongSentenceDiffersInOnePlace) {
    for (const auto& [wrong, right] : GrammarBanks::grammarTest()) {
        const auto [inWrong, inRight] = differingWords(wrong, right);
        EXPECT_GE(inWrong + inRight, 1u) << wrong;
        EXPECT_LE(inWrong, 4u) << wrong << " / " << right;
        EXPECT_LE(inRight, 4u) << wrong << " / " << right;
    }
    // The helper itself: one run, the end mark aside.
    EXPECT_EQ(differingWords("The woman which works here", "The woman who works here."), (std::pair<std::size_t, std::size_t>(1, 1)));
    EXPECT_EQ(differingWords("a b c d e f", "a x c d y f"), (std::pair<std::size_t, std::size_t>(4, 4)));
}

}  // namespace
}  // namespace lark::test
