#include "shared/random/SeededRand.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using lark::SeededRand;

// Opens the state for checks that depend on the words themselves.
class OpenRand : public SeededRand {
public:
    using SeededRand::SeededRand;
    std::uint32_t word(int i) const { return mt[i]; }
    std::uint32_t start() const { return rangeStart; }
    std::uint32_t end() const { return rangeEnd; }
    // Makes the next output the tempering of `w` alone.
    std::uint32_t temper(std::uint32_t w) {
        mt[0] = w;
        mti = 0;
        return int32();
    }
};

// The swap-and-match games draw a piece kind by seeding a new generator with 0 to 1999 and setting a range.
TEST(SeededRand, PieceKindsOverAllSeedsOfTheFourKindGame) {
    std::map<std::uint32_t, int> kinds;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        SeededRand g(seed);
        g.setRange(3, 6);
        ++kinds[g.ranged()];
    }
    EXPECT_EQ(kinds, (std::map<std::uint32_t, int>{{3, 511}, {4, 473}, {5, 511}, {6, 505}}));
}

TEST(SeededRand, PieceKindsOverAllSeedsOfTheBonusKindGame) {
    std::map<std::uint32_t, int> kinds;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        SeededRand g(seed);
        g.setRange(1, 10);
        if (g.ranged() == 1) {
            ++kinds[7];
            continue;
        }
        g.setRange(3, 6);
        g.ranged();  // the game writes this one to its trace and keeps the next
        ++kinds[g.ranged()];
    }
    EXPECT_EQ(kinds, (std::map<std::uint32_t, int>{{3, 423}, {4, 454}, {5, 438}, {6, 474}, {7, 211}}));
}

TEST(SeededRand, SeedZeroSequenceIsItsOwnAndNotTheTwisters) {
    SeededRand g(0);
    const std::array<std::uint32_t, 5> expected{514703425u, 950964166u, 1552807804u, 1240588988u, 810666862u};
    std::mt19937 published(0);
    for (std::uint32_t want : expected) {
        std::uint32_t got = g.int32();
        EXPECT_EQ(got, want);
        EXPECT_NE(got, published());
    }
}

TEST(SeededRand, SeedingRoundsTheProductInDoublePrecision) {
    OpenRand g(0);
    // The exact 32-bit recurrence: 1812433253 * (x ^ (x >> 30)) + i.
    std::uint32_t exact[4] = {0};
    for (int i = 1; i < 4; ++i) exact[i] = 1812433253u * (exact[i - 1] ^ (exact[i - 1] >> 30)) + i;
    EXPECT_EQ(g.word(1), exact[1]);
    EXPECT_EQ(g.word(2), exact[2]);
    EXPECT_EQ(g.word(3), 1900727296u);  // the rounded product has lost the low bits
    EXPECT_NE(g.word(3), exact[3]);
}

TEST(SeededRand, SeedsZeroAndAllOnesDifferOnlyInTheFirstWord) {
    OpenRand a(0), b(4294967295u);
    EXPECT_NE(a.word(0), b.word(0));
    for (int i = 1; i < 624; ++i) ASSERT_EQ(a.word(i), b.word(i)) << "word " << i;
}

TEST(SeededRand, SameSeedSameSequenceAcrossRegenerations) {
    SeededRand a(1234), b(1234), c(1235);
    EXPECT_EQ(a.seed(), 1234u);
    int same = 0;
    for (int i = 0; i < 2000; ++i) {  // more than three regenerations of the state
        std::uint32_t x = a.int32();
        ASSERT_EQ(x, b.int32());
        same += x == c.int32();
    }
    EXPECT_LT(same, 5);
}

TEST(SeededRand, OutputsStayWithin31BitsAndFloatsWithinZeroToOne) {
    SeededRand g(42);
    std::uint32_t top = 0;
    for (int i = 0; i < 100000; ++i) {
        std::uint32_t x = g.int32();
        ASSERT_LE(x, 2147483647u);
        top = std::max(top, x);
        double f = g.float_();
        ASSERT_GE(f, 0.0);
        ASSERT_LE(f, 1.0);
    }
    EXPECT_GT(top, 2100000000u);  // the whole 31-bit span is used
}

// Tempering with sign-filling shifts is linear over bits but not one-to-one: its outputs span 30 bits'
// worth of patterns, and 2147483647 is not among them. So `float_` never reaches 1.0 and `ranged` never
// goes past max.
TEST(SeededRand, TemperingNeverYieldsTheTopValue) {
    OpenRand g(0);
    std::array<std::uint32_t, 32> basis{};  // reduced row echelon form, one row per leading bit
    int rank = 0;
    auto reduce = [&basis](std::uint32_t v) {
        for (int bit = 31; bit >= 0; --bit)
            if ((v >> bit & 1u) && basis[bit]) v ^= basis[bit];
        return v;
    };
    for (int i = 0; i < 32; ++i) {
        std::uint32_t v = reduce(g.temper(1u << i));
        if (!v) continue;
        int lead = 31;
        while (!(v >> lead & 1u)) --lead;
        basis[lead] = v;
        ++rank;
    }
    EXPECT_EQ(rank, 30);
    EXPECT_NE(reduce(0x7fffffffu), 0u);
    EXPECT_EQ(g.temper(0x80000000u) >> 31, 0u);
}

TEST(SeededRand, RangeCoversEveryValueAboutEqually) {
    SeededRand g(7);
    g.setRange(3, 6);
    std::map<std::uint32_t, int> counts;
    for (int i = 0; i < 40000; ++i) ++counts[g.ranged()];
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts.begin()->first, 3u);
    EXPECT_EQ(counts.rbegin()->first, 6u);
    for (auto [value, n] : counts) EXPECT_NEAR(n, 10000, 400) << value;
}

TEST(SeededRand, RejectedRangesThrowAndKeepThePreviousRange) {
    OpenRand g(1);
    g.setRange(10, 20);
    for (auto [lo, hi] : {std::pair{5u, 5u}, std::pair{6u, 3u}, std::pair{4294967295u, 0u}}) {
        try {
            g.setRange(lo, hi);
            ADD_FAILURE() << lo << " " << hi << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "min can not be greater or equal to max");
        }
        EXPECT_EQ(g.start(), 10u);
        EXPECT_EQ(g.end(), 11u);
    }
}

TEST(SeededRand, RangedBeforeAnyRangeAndOverTheFullWordIsZero) {
    OpenRand g(99);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(g.ranged(), 0u);
    g.setRange(0, 4294967295u);
    EXPECT_EQ(g.end(), 0u);  // 2^32 values wrap to 0
    for (int i = 0; i < 100; ++i) ASSERT_EQ(g.ranged(), 0u);
}

TEST(SeededRand, EveryOutputConsumesOneWord) {
    SeededRand a(5), b(5);
    b.setRange(1, 100);
    a.int32();
    b.ranged();
    a.int32();
    b.float_();
    EXPECT_EQ(a.int32(), b.int32());
}

}  // namespace
