// The broken sentences of game 47: 256 sentences cut into 4 to 11 pieces joined by "/", no empty piece and no
// blank inside one, a final mark as the last piece ("." 198 times, "?" 56, "!" twice) and nowhere else, one
// sentence standing twice, and the telling rows as given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "games/grammar/GapSentenceText.h"
#include "games/grammar/GrammarBanks.h"
#include "runtime/value/Strings.h"

namespace lark::test {
namespace {

TEST(BrokenSentencesBank, PiecesMarksAndTheTwiceSeenSentence) {
    const auto& bank = GrammarBanks::brokenSentences();
    ASSERT_EQ(bank.size(), 256u);
    for (const char* row : {"She/studies/maths/at/university/.", "What/are/you/thinking/about/?", "I/don't/get/up/before/8/.",
                            "Who/broke/the/window/?"})
        EXPECT_NE(std::find(bank.begin(), bank.end(), row), bank.end()) << row;
    std::map<std::string, int> lastPieces;
    std::map<std::string, int> seen;
    for (const std::string& row : bank) {
        SCOPED_TRACE(row);
        const auto pieces = rt::str::split(row, "/");
        EXPECT_GE(pieces.size(), 4u);
        EXPECT_LE(pieces.size(), 11u);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_FALSE(pieces[i].empty());
            for (char16_t u : rt::str::toU16(pieces[i])) EXPECT_FALSE(GapSentenceText::isWhiteSpace(u));
            const bool mark = pieces[i] == "." || pieces[i] == "?" || pieces[i] == "!";
            EXPECT_EQ(mark, i + 1 == pieces.size()) << pieces[i];
        }
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(pieces[0][0]))) << "a sentence begins with a capital";
        ++lastPieces[pieces.back()];
        ++seen[row];
    }
    EXPECT_EQ(lastPieces, (std::map<std::string, int>{{".", 198}, {"?", 56}, {"!", 2}}));
    EXPECT_EQ(seen.size(), 255u);
    for (const auto& [row, n] : seen) EXPECT_LE(n, 2) << row;
}

}  // namespace
}  // namespace lark::test
