// The hidden-word grid of game 69: at most 16 words, at most 1,500 attempts, empty entries placed without a
// letter, words written in straight lines, and free cells filled with capitals.
#include <gtest/gtest.h>

#include <deque>

#include "games/word_chain/WordsEverywhereGrid.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "shared/letters/BasicEnglishList.h"

namespace lark::test {
namespace {

rt::Value words(const std::vector<std::string>& list) {
    auto a = rt::Array::make();
    for (const auto& w : list) a->push(rt::Value(w));
    return rt::Value(a);
}

bool capitals(const WordsEverywhereGrid::Result& r) {
    for (const auto& row : r.rows)
        for (const auto& c : row)
            if (c.size() != 1 || c[0] < 'A' || c[0] > 'Z') return false;
    return true;
}

TEST(WordsEverywhereGrid, StopsAtSixteenWords) {
    rt::Math::seedRandom(7);
    std::vector<std::string> list(40, "a");
    auto r = WordsEverywhereGrid::placeLetters(words(list), 8, 8, rt::Math::random);
    EXPECT_EQ(r.usedWords.size(), 16u);
    EXPECT_TRUE(capitals(r));
}

TEST(WordsEverywhereGrid, GivesUpAfterFifteenHundredAttempts) {
    rt::Math::seedRandom(3);
    auto r = WordsEverywhereGrid::placeLetters(words({"ABCDEFGHIJ", "KLMNOPQRSTU"}), 8, 8, rt::Math::random);
    EXPECT_EQ(r.attempts, 1500);
    EXPECT_TRUE(r.usedWords.empty());
    EXPECT_TRUE(capitals(r));
}

// An empty entry fits at once (when the steps are not both 0) and counts as placed.
TEST(WordsEverywhereGrid, EmptyEntriesArePlacedWithoutALetter) {
    // One candidate (nothing to shuffle): its index, row, column, row step (+1) and column step (-1).
    std::deque<double> draws{0.0, 0.5, 0.5, 0.9, 0.0};
    auto next = [&] {
        if (draws.empty()) return 0.0;  // the fill: every free cell an A
        double d = draws.front();
        draws.pop_front();
        return d;
    };
    auto r = WordsEverywhereGrid::placeLetters(words({""}), 8, 8, next);
    EXPECT_EQ(r.usedWords, (std::vector<std::string>{""}));
    EXPECT_EQ(r.attempts, 1);
    for (const auto& row : r.rows)
        for (const auto& c : row) EXPECT_EQ(c, "A");
}

TEST(WordsEverywhereGrid, EveryHiddenWordLiesInAStraightLine) {
    rt::Math::seedRandom(11);
    std::vector<std::string> list = BasicEnglishList::words();
    auto r = WordsEverywhereGrid::placeLetters(words(list), 8, 8, rt::Math::random);
    ASSERT_FALSE(r.usedWords.empty());
    EXPECT_LE(r.usedWords.size(), 16u);
    EXPECT_TRUE(capitals(r));
    for (const auto& w : r.usedWords) {
        if (w.empty()) continue;
        bool found = false;
        for (int row = 0; row < 8 && !found; ++row)
            for (int col = 0; col < 8 && !found; ++col)
                for (int dr = -1; dr <= 1 && !found; ++dr)
                    for (int dc = -1; dc <= 1 && !found; ++dc) {
                        if (dr == 0 && dc == 0) continue;
                        bool all = true;
                        for (std::size_t i = 0; i < w.size() && all; ++i) {
                            const int rr = row + dr * static_cast<int>(i), cc = col + dc * static_cast<int>(i);
                            all = rr >= 0 && rr < 8 && cc >= 0 && cc < 8 && r.rows[rr][cc] == w.substr(i, 1);
                        }
                        found = all;
                    }
        EXPECT_TRUE(found) << w;
    }
}

}  // namespace
}  // namespace lark::test
