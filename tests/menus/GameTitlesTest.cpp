// Game titles and the four title sets the panels show.
#include <gtest/gtest.h>

#include "menus/GameTitles.h"

namespace lark {
namespace {

using Set = GameTitles::Set;

// The rows show how each set resolves a number. The numeric string "12" resolves exactly like 12.
// Zero, -1, 124, the fraction 12.5, a non-numeric string, undefined and null give an empty Full
// and Challenges title. LatestScores and Category fall back to "WORD SEARCH" for those inputs.
// Game 100 has no Full title but takes the same fallback. Games 117 and 123 have Full titles, yet
// the latest and category sets answer "WORD SEARCH".
TEST(GameTitles, EachSetAnswersItsTitleOrItsFallback) {
    // One row per input, holding the expected answer of each of the four sets; an empty string
    // means that set has no title for the input.
    struct Case {
        rt::Value n;
        const char* full;
        const char* latest;
        const char* category;
        const char* challenges;
    } cases[] = {
        {rt::Value(12), "SPELLING CHECK", "SPELLING CHECK", "SPELLING CHECK", ""},
        {rt::Value("12"), "SPELLING CHECK", "SPELLING CHECK", "SPELLING CHECK", ""},
        {rt::Value(1), "VUZO RAVIR", "VUZO RAVIR", "VUZO RAVIR", "VUZO RAVIR"},
        {rt::Value(47), "BROKEN SENTENCES", "BROKEN SENTENCES", "BROKEN SENTENCES", "BROKEN SENTENCES"},
        {rt::Value(2), "WORD SEARCH", "WORD SEARCH", "WORD SEARCH", ""},
        {rt::Value(100), "", "WORD SEARCH", "WORD SEARCH", ""},
        {rt::Value(117), "PHRASAL VERBS", "WORD SEARCH", "WORD SEARCH", ""},
        {rt::Value(116), "CONDITIONALS", "CONDITIONALS", "CONDITIONALS", ""},
        {rt::Value("28"), "ANTONYMS 1", "ANTONYMS 1", "ANTONYMS", ""},
        {rt::Value(31), "THE HEARTS 3", "THE HEARTS 3", "THE HEARTS", ""},
        {rt::Value(88), "TRUE OR FALSE?", "TRUE OR FALSE", "TRUE OR FALSE", ""},
        {rt::Value(94), "W&C CLASSIC", "W&C CLASSIC", "WORDS & CARDS", ""},
        {rt::Value(95), "W&C TIME ATTACK", "W&C TIME ATTACK", "W&C TIME ATTACK", ""},
        {rt::Value(103), "MURPHY LAWS", "MURPHY LAWS", "MURPHY'S LAWS", ""},
        {rt::Value(107), "FLICK RACER 2", "FLICK RACER 2", "FLICK RACER", ""},
        {rt::Value(66), "HIDDEN WORD 2", "HIDDEN WORD 2", "HIDDEN WORD 2", ""},
        {rt::Value(75), "WS CHAMPION 6", "WS CHAMPION 6", "WS CHAMPION 6", ""},
        {rt::Value(57), "WORD CHESS 3", "WORD CHESS 3", "WORD CHESS", ""},
        {rt::Value(123), "MEMORY GAME 6", "WORD SEARCH", "WORD SEARCH", ""},
        {rt::Value(0), "", "WORD SEARCH", "WORD SEARCH", ""},
        {rt::Value(-1), "", "WORD SEARCH", "WORD SEARCH", ""},
        {rt::Value(124), "", "WORD SEARCH", "WORD SEARCH", ""},
        {rt::Value(12.5), "", "WORD SEARCH", "WORD SEARCH", ""},
        {rt::Value("twelve"), "", "WORD SEARCH", "WORD SEARCH", ""},
        {rt::Value(), "", "WORD SEARCH", "WORD SEARCH", ""},
        {rt::Value(nullptr), "", "WORD SEARCH", "WORD SEARCH", ""},
    };
    for (const auto& c : cases) {
        // The input's text form labels any failing expectation, so the failing row can be told
        // apart from the others.
        SCOPED_TRACE(c.n.toString());
        EXPECT_EQ(GameTitles::getName(c.n, Set::Full), c.full);
        EXPECT_EQ(GameTitles::getName(c.n, Set::LatestScores), c.latest);
        EXPECT_EQ(GameTitles::getName(c.n, Set::Category), c.category);
        EXPECT_EQ(GameTitles::getName(c.n, Set::Challenges), c.challenges);
    }
}

// The loop runs past both ends of the game range and checks that getName without a set matches
// title(n). The count of 122 is games 1 to 123 less game 100, the only gap.
TEST(GameTitles, TheFullTableHasATitleForEveryGameNumberAndNoneFor100) {
    int titled = 0;
    for (int n = -2; n <= 130; ++n) {
        if (!GameTitles::title(n).empty()) ++titled;
        EXPECT_EQ(GameTitles::getName(rt::Value(n)), GameTitles::title(n)) << n;
    }
    EXPECT_EQ(titled, 122);
    EXPECT_EQ(GameTitles::title(100), "");
    EXPECT_EQ(GameTitles::title(99), "PRESENT TENSES");
    EXPECT_EQ(GameTitles::title(101), "MOVIE QUIZ");
    EXPECT_EQ(GameTitles::title(123), "MEMORY GAME 6");
}

// Only 21 of the 123 game numbers have a Challenges title. The table above shows 1 and 47 among
// them and 2 and 12 not.
TEST(GameTitles, TheChallengeSetCoversItsTwentyOneGamesOnly) {
    int covered = 0;
    for (int n = 1; n <= 123; ++n)
        if (!GameTitles::getName(rt::Value(n), Set::Challenges).empty()) ++covered;
    EXPECT_EQ(covered, 21);
}

}  // namespace
}  // namespace lark
