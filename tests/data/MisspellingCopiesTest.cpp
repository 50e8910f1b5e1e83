// The copies the games carry, compared entry by entry with the reference copy.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "runtime/value/Array.h"
#include "tests/data/MisspellingTestSupport.h"

namespace lark::test {
namespace {

const int kGames[] = {12, 13, 14, 15, 16, 17, 18, 19, 41, 58};

TEST(MisspellingCopies, CountsOfEveryGame) {
    struct Row {
        int game;
        std::size_t entries, distinctEntries, three, two;
    };
    const Row rows[] = {
        {58, 1319, 1316, 320, 999}, {12, 1319, 1316, 320, 999}, {13, 970, 967, 294, 676},
        {41, 869, 868, 193, 676},   {15, 320, 318, 320, 0},     {14, 1192, 1187, 193, 999},
        {16, 1228, 1223, 193, 1035}, {17, 1228, 1223, 193, 1035}, {18, 915, 910, 320, 595},
        {19, 915, 910, 320, 595},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("game " + std::to_string(r.game));
        const Entries& c = MisspellingList::entriesFor(r.game);
        EXPECT_EQ(c.size(), r.entries);
        EXPECT_EQ(distinct(c), r.distinctEntries);
        EXPECT_EQ(withElements(c, 3), r.three);
        EXPECT_EQ(withElements(c, 2), r.two);
    }
}

TEST(MisspellingCopies, CutsOfTheReferenceCopy) {
    EXPECT_EQ(MisspellingList::entriesFor(58), MisspellingList::reference());
    EXPECT_EQ(MisspellingList::entriesFor(12), MisspellingList::reference());

    // Game 13: positions 1-970, one entry in another form; it ends on a three-word entry inside block C.
    Entries want13 = slice(1, 970);
    EXPECT_EQ(want13[616], (Entry{"night", "nigth"}));
    want13[616] = {"night", "nite"};
    EXPECT_EQ(MisspellingList::entriesFor(13), want13);
    EXPECT_EQ(MisspellingList::entriesFor(13).back().size(), 3u);

    Entries want41 = slice(1, 869);
    EXPECT_EQ(want41[556], (Entry{"liquor", "licker"}));
    want41[556] = {"liquor", "liqor"};
    EXPECT_EQ(MisspellingList::entriesFor(41), want41);

    Entries want15 = slice(1, 193);
    const Entries c = slice(870, 996);
    want15.insert(want15.end(), c.begin(), c.end());
    EXPECT_EQ(MisspellingList::entriesFor(15), want15);
}

// Games 14, 16-17 and 18-19: block A, then a two-word middle mixing a cut of block B with foreign entries and
// further occurrences, then a tail taken whole from the reference copy.
TEST(MisspellingCopies, MixedCopiesKeepBlockBOrderAroundForeignEntries) {
    struct Row {
        int game;
        std::size_t middle, keptOfB, foreign, foreignDistinct, further;
        int tailFrom, tailTo;
    };
    const Row rows[] = {
        {14, 676, 551, 122, 121, 3, 997, 1319},
        {16, 845, 558, 283, 283, 4, 1130, 1319},
        {17, 845, 558, 283, 283, 4, 1130, 1319},
        {18, 595, 558, 35, 35, 2, 870, 996},
        {19, 595, 558, 35, 35, 2, 870, 996},
    };
    std::map<Entry, std::vector<int>> referencePositions;
    for (int p = 1; p <= 1319; ++p) referencePositions[at(p)].push_back(p);

    for (const auto& r : rows) {
        SCOPED_TRACE("game " + std::to_string(r.game));
        const Entries& copy = MisspellingList::entriesFor(r.game);
        ASSERT_EQ(copy.size(), 193 + r.middle + static_cast<std::size_t>(r.tailTo - r.tailFrom + 1));
        EXPECT_EQ(Entries(copy.begin(), copy.begin() + 193), slice(1, 193));
        EXPECT_EQ(Entries(copy.begin() + 193 + static_cast<long>(r.middle), copy.end()), slice(r.tailFrom, r.tailTo));

        // The middle: foreign entries (nowhere in the reference copy), block B's entries in block B's order, and
        // further occurrences of reference entries that the copy also holds at their own place.
        std::map<Entry, std::size_t> inCopy;
        for (const auto& e : copy) ++inCopy[e];
        std::vector<Entry> foreign;
        std::vector<int> bPositions;  // of the middle's reference entries, in copy order
        std::map<Entry, std::size_t> occurrence;
        std::size_t fromReference = 0;
        for (std::size_t i = 193; i < 193 + r.middle; ++i) {
            const Entry& e = copy[i];
            EXPECT_EQ(e.size(), 2u);
            auto rp = referencePositions.find(e);
            if (rp == referencePositions.end()) {
                foreign.push_back(e);
                continue;
            }
            ++fromReference;
            // The n-th occurrence of an entry stored twice maps to its n-th position.
            const std::size_t n = std::min(occurrence[e]++, rp->second.size() - 1);
            if (rp->second[n] >= 194 && rp->second[n] <= 869) bPositions.push_back(rp->second[n]);
        }
        // Longest strictly increasing run of block B positions: the entries kept in block B's order.
        std::vector<int> tails;
        for (int p : bPositions) {
            auto it = std::lower_bound(tails.begin(), tails.end(), p);
            if (it == tails.end()) tails.push_back(p);
            else *it = p;
        }
        std::size_t surplus = 0;  // occurrences beyond the reference copy's own, over the whole copy
        for (const auto& [e, n] : inCopy) {
            auto rp = referencePositions.find(e);
            if (rp != referencePositions.end() && n > rp->second.size()) surplus += n - rp->second.size();
        }
        EXPECT_EQ(tails.size(), r.keptOfB);
        EXPECT_EQ(fromReference - tails.size(), r.further);
        EXPECT_EQ(surplus, r.further);
        EXPECT_EQ(foreign.size(), r.foreign);
        EXPECT_EQ(std::set<Entry>(foreign.begin(), foreign.end()).size(), r.foreignDistinct);
    }
}

TEST(MisspellingCopies, AllCopiesTogetherHold1627DistinctEntries) {
    std::set<Entry> all;
    for (int g : kGames) {
        const Entries& c = MisspellingList::entriesFor(g);
        all.insert(c.begin(), c.end());
    }
    EXPECT_EQ(all.size(), 1627u);
}

TEST(MisspellingCopies, EveryWordOfEveryCopyIsWellFormed) {
    for (int g : kGames)
        for (const auto& e : MisspellingList::entriesFor(g)) {
            ASSERT_TRUE(e.size() == 2 || e.size() == 3) << "game " << g;
            for (const auto& w : e) EXPECT_TRUE(w.size() >= 3 && w.size() <= 14) << "game " << g << ": " << w;
            for (std::size_t m = 1; m < e.size(); ++m) EXPECT_NE(lower(e[m]), lower(e[0])) << "game " << g;
        }
}

TEST(MisspellingCopies, EachCallGivesAFreshArray) {
    for (int g : {12, 13, 58}) {
        SCOPED_TRACE("game " + std::to_string(g));
        rt::ArrayPtr first = MisspellingList::copyFor(g);
        const Entries& entries = MisspellingList::entriesFor(g);
        ASSERT_EQ(first->length(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            rt::ArrayPtr e = first->at(i).asArray();
            ASSERT_TRUE(e);
            ASSERT_EQ(e->length(), entries[i].size());
            for (std::size_t k = 0; k < e->length(); ++k) EXPECT_EQ(e->at(k).toString(), entries[i][k]);
        }

        // What a game does to its copy: reorder it, drop entries, change an entry in place.
        first->reverse();
        first->at(0).asArray()->put(0, rt::Value("changed"));
        first->shift();
        first->at(0).asArray()->setLength(0);

        rt::ArrayPtr second = MisspellingList::copyFor(g);
        ASSERT_NE(second.get(), first.get());
        ASSERT_EQ(second->length(), entries.size());
        EXPECT_EQ(second->at(0).asArray()->at(0).toString(), entries.front()[0]);
        EXPECT_EQ(second->at(entries.size() - 1).asArray()->length(), entries.back().size());
        EXPECT_EQ(second->at(entries.size() - 1).asArray()->at(0).toString(), entries.back()[0]);
        EXPECT_EQ(MisspellingList::entriesFor(g), entries);
    }
}

TEST(MisspellingCopies, GamesWithoutACopyAreRefused) {
    for (int g : {0, 1, 11, 20, 40, 57, 59, -12})
        EXPECT_THROW(MisspellingList::entriesFor(g), std::invalid_argument) << "game " << g;
    EXPECT_THROW(MisspellingList::copyFor(11), std::invalid_argument);
}

}  // namespace
}  // namespace lark::test
