// The reference copy of the misspelling list: its blocks, letter case, repeats and words.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "shared/dictionary/Dictionary.h"
#include "tests/data/MisspellingTestSupport.h"

namespace lark::test {
namespace {

// Looks at the first character of the correct spelling, which is element 0 of the entry at the
// 1-based position. The char is cast to unsigned char before std::isupper, because passing a
// negative char value to it is undefined.
bool capitalised(int position) { return std::isupper(static_cast<unsigned char>(at(position)[0][0])) != 0; }

TEST(MisspellingReference, HoldsFourBlocksOfTwoOrThreeWords) {
    const auto& ref = MisspellingList::reference();
    // 320 three-word entries plus 999 two-word entries make 1319, so every entry of the reference
    // copy has either two or three words.
    ASSERT_EQ(ref.size(), 1319u);
    EXPECT_EQ(withElements(ref, 3), 320u);
    EXPECT_EQ(withElements(ref, 2), 999u);

    struct Block {
        const char* name;
        int from, to;
        std::size_t elements;
        Entry first, last;
    };
    const Block blocks[] = {
        {"A", 1, 193, 3, {"absence", "apsence", "absense"}, {"religious", "religous", "relligious"}},
        {"B", 194, 869, 2, {"Australia", "Austrailia"}, {"yellow", "yelow"}},
        {"C", 870, 996, 3, {"Algorithm", "Algoritm", "Algorythm"}, {"basilica", "basillica", "bassilica"}},
        {"D", 997, 1319, 2, {"elimination", "ellimination"}, {"Vanilla", "Vanila"}},
    };
    // The four blocks cover positions 1 to 1319 with no gap: 193 + 676 + 127 + 323 = 1319. Within
    // each block, every entry must have that block's word count.
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.name);
        const Entries block = slice(b.from, b.to);
        EXPECT_EQ(withElements(block, b.elements), block.size());
        EXPECT_EQ(block.front(), b.first);
        EXPECT_EQ(block.back(), b.last);
    }
}

TEST(MisspellingReference, EveryWordIsThreeToFourteenLettersAndEveryMisspellingDiffers) {
    for (std::size_t i = 0; i < MisspellingList::reference().size(); ++i) {
        const Entry& e = MisspellingList::reference()[i];
        SCOPED_TRACE("position " + std::to_string(i + 1));
        // These are ASSERTs, so an entry of the wrong size stops before the element checks below
        // run.
        ASSERT_GE(e.size(), 2u);
        ASSERT_LE(e.size(), 3u);
        for (const auto& w : e) {
            EXPECT_GE(w.size(), 3u) << w;
            EXPECT_LE(w.size(), 14u) << w;
            // Only ASCII letters are allowed. Blanks, hyphens, apostrophes and accented letters
            // all fail.
            for (char c : w) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << w;
        }
        // The comparison is made in lower case, so a misspelling that differs from the correct
        // spelling only in letter case counts as the same word and fails.
        for (std::size_t m = 1; m < e.size(); ++m) EXPECT_NE(lower(e[m]), lower(e[0])) << e[m];
        if (e.size() == 3) {
            // The two misspellings of a three-word entry are compared exactly, with letter case
            // counting.
            EXPECT_NE(e[1], e[2]);
        }
    }
}

TEST(MisspellingReference, LetterCaseRunsOfEachBlock) {
    // Capitalised correct spellings per run: where they must all be, and how many a run holds.
    struct Run {
        const char* name;
        int from, to;
        int capitalisedCount;
    };
    // Altogether 2 + 5 + 44 + 0 + 0 + 190 = 241 correct spellings are capitalised. C's capitalised
    // start covers 45 positions but holds only 44 capitals; the exception is position 909.
    const Run runs[] = {
        {"A: lower case but two", 1, 193, 2},       {"B: lower case but five", 194, 869, 5},
        {"C: capitalised start", 870, 914, 44},     {"C: then lower case", 915, 996, 0},
        {"D: lower-case run", 997, 1129, 0},        {"D: capitalised run", 1130, 1319, 190},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        int count = 0;
        for (int p = r.from; p <= r.to; ++p) count += capitalised(p) ? 1 : 0;
        EXPECT_EQ(count, r.capitalisedCount);
    }
    // The one lower-case entry inside C's capitalised start is the repeat of position 3.
    EXPECT_FALSE(capitalised(909));
    EXPECT_EQ(at(909), at(3));
    EXPECT_TRUE(capitalised(870));
    EXPECT_TRUE(capitalised(914));
}

TEST(MisspellingReference, BlockDIsInAlphabeticalOrderWithinEachCaseRun) {
    // The two case runs of block D are checked separately, so the order starts again at position
    // 1130. Words are compared in lower case, and equal neighbours are allowed because the check
    // is EXPECT_LE.
    for (auto [from, to] : {std::pair{997, 1129}, std::pair{1130, 1319}}) {
        for (int p = from + 1; p <= to; ++p)
            EXPECT_LE(lower(at(p - 1)[0]), lower(at(p)[0])) << "positions " << p - 1 << " and " << p;
    }
}

TEST(MisspellingReference, RepeatsStandWhereTheyShould) {
    // positions is keyed by the whole entry, so only exact repeats group together. byWord is keyed
    // by the lower-cased correct spelling, so it also merges entries whose misspellings differ.
    std::map<Entry, std::vector<int>> positions;
    std::map<std::string, std::vector<int>> byWord;
    for (int p = 1; p <= 1319; ++p) {
        positions[at(p)].push_back(p);
        byWord[lower(at(p)[0])].push_back(p);
    }
    std::vector<std::vector<int>> repeated;
    for (const auto& [entry, ps] : positions)
        if (ps.size() > 1) repeated.push_back(ps);
    // The groups are sorted lexicographically, which orders the repeats by their first position so
    // they can be compared with the literal below.
    std::sort(repeated.begin(), repeated.end());
    EXPECT_EQ(repeated, (std::vector<std::vector<int>>{{3, 909}, {180, 956}, {757, 776}}));
    // 1319 positions minus the three second occurrences leave 1316 distinct entries.
    EXPECT_EQ(positions.size(), 1316u);
    EXPECT_EQ(at(3), (Entry{"accommodate", "acommodate", "accomodate"}));
    EXPECT_EQ(at(180), (Entry{"journey", "journy", "jorney"}));
    EXPECT_EQ(at(757), (Entry{"pseudonym", "seudonym"}));

    EXPECT_EQ(byWord.size(), 1120u);
    std::size_t inSeveral = 0, most = 0;
    for (const auto& [word, ps] : byWord) {
        inSeveral += ps.size() > 1 ? 1 : 0;
        most = std::max(most, ps.size());
    }
    EXPECT_EQ(inSeveral, 164u);
    EXPECT_EQ(most, 4u);

    // "decision" stands at four positions with a different set of misspellings at each, so it
    // counts in byWord but not among the exact repeats.
    EXPECT_EQ(byWord["decision"], (std::vector<int>{20, 374, 385, 396}));
    EXPECT_EQ(at(20), (Entry{"decision", "desision", "decison"}));
    EXPECT_EQ(at(374), (Entry{"decision", "decission"}));
    EXPECT_EQ(at(385), (Entry{"decision", "desision"}));
    EXPECT_EQ(at(396), (Entry{"decision", "dicision"}));
    // Position 1209 lies in D's capitalised run, and byWord merges it with the lower-case
    // spellings at the other three positions.
    EXPECT_EQ(byWord["leisure"], (std::vector<int>{49, 547, 550, 1209}));
    EXPECT_EQ(at(1209)[0], "Leisure");
}

TEST(MisspellingReference, NamedEntriesAreThere) {
    const auto& ref = MisspellingList::reference();
    const Entry named[] = {{"kiosk", "keyosk"}, {"Buddhist", "boodist"}, {"Tuesday", "Tusday"},
                           {"Connecticut", "Conneticut"}, {"night", "nigth"}, {"liquor", "licker"}};
    for (const auto& e : named) EXPECT_NE(std::find(ref.begin(), ref.end(), e), ref.end()) << e[0];
    EXPECT_EQ(at(617), (Entry{"night", "nigth"}));
    EXPECT_EQ(at(557), (Entry{"liquor", "licker"}));
}

TEST(MisspellingReference, CorrectSpellingsAreInTheWordListsAndMisspellingsMostlyAreNot) {
    // The word is lower-cased before lookup, so "Tuesday" is searched for as "tuesday" in either
    // dictionary.
    const auto found = [](const std::string& w) {
        const std::string l = lower(w);
        return Dictionary::words1()->contains(l) || Dictionary::words2()->contains(l);
    };
    std::set<std::string> correct;
    // The correct spellings are gathered from every game's copy, so this also covers entries that
    // appear only in a game's copy.
    for (int g : {12, 13, 14, 15, 16, 17, 18, 19, 41, 58})
        for (const auto& e : MisspellingList::entriesFor(g)) correct.insert(e[0]);
    std::vector<std::string> missing;
    for (const auto& w : correct)
        if (!found(w)) missing.push_back(w);
    // gtest streams the failure message only when the expectation fails, so missing.front() is
    // read only when missing is not empty.
    EXPECT_TRUE(missing.empty()) << missing.size() << " correct spellings are not in the word lists, first "
                                 << missing.front();

    std::size_t misspellings = 0, words = 0;
    for (const auto& e : MisspellingList::reference())
        for (std::size_t m = 1; m < e.size(); ++m) {
            ++misspellings;
            words += found(e[m]) ? 1 : 0;
        }
    // Each three-word entry holds two misspellings and each two-word entry holds one: 320 * 2 +
    // 999 = 1639.
    EXPECT_EQ(misspellings, 1639u);
    // At most a tenth of the misspellings may be real words: 163 passes, because 1630 <= 1639,
    // while 164 fails.
    EXPECT_LE(words * 10, misspellings) << words << " misspellings are words of the lists";
}

}  // namespace
}  // namespace lark::test
