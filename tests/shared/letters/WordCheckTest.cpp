// The two dictionary tests of the letter-tile games, on small lists written like the real ones and on the
// application's own lists.
#include <gtest/gtest.h>

#include "shared/dictionary/WordList.h"
#include "shared/letters/WordCheck.h"

namespace lark::test {
namespace {

// words1 holds "cat" and an upper-case "DOG" (3 letters) and "HOUSE"; words2 holds "owl" (3 letters, so
// never taken from it), "tree", "LAMP" in upper case and "first"/"last" with no comma outside them.
struct Lists {
    WordList words1{",cat, ,DOG, ,HOUSE, ,horse,"};
    WordList words2{"first,owl,tree,LAMP,x-ray,last"};
};

TEST(WordCheck, TheTwoTestsSideBySide) {
    Lists l;
    struct Case {
        const char* word;
        bool anyCase;
        bool lowerCaseFirst;
    };
    const Case cases[] = {
        {"", false, false},        {"AT", false, false},      {"CAT", true, true},     {"cat", true, true},
        {"DOG", true, false},      {"OWL", false, false},     {"HORSE", true, true},   {"HOUSE", true, false},
        {"TREE", true, true},      {"LAMP", true, true},      {"X-RAY", true, true},   {"FIRST", false, false},
        {"LAST", false, false},    {"TREES", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordCheck::anyCase(c.word, l.words1, l.words2), c.anyCase) << c.word;
        EXPECT_EQ(WordCheck::lowerCaseFirst(c.word, l.words1, l.words2), c.lowerCaseFirst) << c.word;
    }
}

TEST(WordCheck, OnTheApplicationsLists) {
    for (const char* w : {"CAT", "WORD", "HOUSE", "tea", "RIVER"}) {
        EXPECT_TRUE(WordCheck::anyCase(w)) << w;
        EXPECT_TRUE(WordCheck::lowerCaseFirst(w)) << w;
    }
    // "aal" is a word of words2 only: three letters are taken from words1 alone.
    for (const char* w : {"AT", "QXZ", "ZZQQ", "AAL"}) {
        EXPECT_FALSE(WordCheck::anyCase(w)) << w;
        EXPECT_FALSE(WordCheck::lowerCaseFirst(w)) << w;
    }
}

}  // namespace
}  // namespace lark::test
