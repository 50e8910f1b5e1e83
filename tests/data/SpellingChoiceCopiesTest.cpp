// The rules the spelling choice games rely on in their copies of the misspelling list: game 14 has enough
// drawable words (at most ten letters), each with three different letters for its second question and a
// misspelling that really differs; game 15's three spellings differ; the words of games 16 and 17 can be
// typed on the keyboard and fit the highlighter's frames; games 18 and 19 never show a misspelling that is
// another row's right spelling (game 18 would then show two right words).
#include <gtest/gtest.h>

#include <set>

#include "runtime/value/Strings.h"
#include "tests/data/MisspellingTestSupport.h"

namespace lark::test {
namespace {

std::string capitals(const std::string& s) { return rt::str::toUpperCase(s); }

std::size_t distinctLetters(const std::string& word) {
    const std::string w = capitals(word);
    return std::set<char>(w.begin(), w.end()).size();
}

TEST(SpellingChoiceCopies, GameFourteenHasSeventyFiveDrawableWordsWithThreeLettersAndARealMisspelling) {
    std::size_t drawable = 0;
    for (const Entry& e : MisspellingList::entriesFor(14)) {
        if (rt::str::length(e[0]) > 10) continue;
        ++drawable;
        EXPECT_GE(distinctLetters(e[0]), 3u) << e[0];
        EXPECT_NE(capitals(e[1]), capitals(e[0])) << e[0];
    }
    EXPECT_GE(drawable, 75u);
}

TEST(SpellingChoiceCopies, GameFifteenOffersThreeDifferentSpellings) {
    const Entries& copy = MisspellingList::entriesFor(15);
    EXPECT_EQ(copy.size(), 320u);
    for (const Entry& e : copy) {
        ASSERT_EQ(e.size(), 3u) << e[0];
        EXPECT_EQ((std::set<std::string>{capitals(e[0]), capitals(e[1]), capitals(e[2])}).size(), 3u) << e[0];
    }
}

TEST(SpellingChoiceCopies, GamesSixteenAndSeventeenCanTypeEveryWord) {
    for (int game : {16, 17}) {
        SCOPED_TRACE(game);
        const Entries& copy = MisspellingList::entriesFor(game);
        EXPECT_GE(copy.size(), 10u);
        for (const Entry& e : copy) {
            const std::string w = capitals(e[0]);
            EXPECT_GE(w.size(), 2u) << w;
            EXPECT_LE(w.size(), 14u) << w;
            for (char c : w) EXPECT_TRUE(c >= 'A' && c <= 'Z') << w;
        }
    }
}

TEST(SpellingChoiceCopies, GamesEighteenAndNineteenShowNoMisspellingThatIsARightSpelling) {
    for (int game : {18, 19}) {
        SCOPED_TRACE(game);
        const Entries& copy = MisspellingList::entriesFor(game);
        EXPECT_GE(copy.size(), 4u);
        std::set<std::string> right;
        for (const Entry& e : copy) right.insert(capitals(e[0]));
        for (const Entry& e : copy) EXPECT_FALSE(right.count(capitals(e[1]))) << e[1];
    }
}

}  // namespace
}  // namespace lark::test
