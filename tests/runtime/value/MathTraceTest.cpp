/*
 * Checks rt::Math's rounding, min, max and pow at their edge cases, and the seeded random
 * sequence. It also checks that trace sends each line to the installed sink, and to stderr only
 * when tracing is enabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/value/Math.h"
#include "runtime/value/Trace.h"

namespace {

TEST(MathTest, RoundMinMaxPow) {
    struct Case {
        double x, rounded;
    };
    // Halves round toward +infinity: 2.5 becomes 3 and -2.5 becomes -2. 0.49999999999999994 must
    // give 0 even though adding 0.5 to it yields exactly 1.0 in double precision.
    const Case cases[] = {{2.5, 3}, {-2.5, -2}, {-2.6, -3}, {0.49999999999999994, 0}, {1.4999, 1},
                          {-0.5, -0.0}, {4503599627370497.0, 4503599627370497.0}, {1e300, 1e300}};
    for (const auto& c : cases) EXPECT_EQ(rt::Math::round(c.x), c.rounded) << c.x;
    EXPECT_TRUE(std::signbit(rt::Math::round(-0.2)));
    EXPECT_TRUE(std::isnan(rt::Math::round(NAN)));

    EXPECT_TRUE(std::isnan(rt::Math::min(NAN, 1)));
    EXPECT_TRUE(std::isnan(rt::Math::min(1, NAN)));
    EXPECT_TRUE(std::isnan(rt::Math::max(1, NAN)));
    EXPECT_TRUE(std::isnan(rt::Math::max(NAN, 1)));
    EXPECT_EQ(rt::Math::min(3, -1), -1);
    EXPECT_EQ(rt::Math::max(3, -1), 3);
    // A NaN in either position gives NaN. Among zeros, min picks -0 and max picks +0.
    EXPECT_TRUE(std::signbit(rt::Math::min(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(rt::Math::max(-0.0, 0.0)));
    // Unlike std::pow, which returns 1 for a base of 1, these give NaN.
    EXPECT_TRUE(std::isnan(rt::Math::pow(1, INFINITY)));
    EXPECT_TRUE(std::isnan(rt::Math::pow(1, NAN)));
    EXPECT_EQ(rt::Math::pow(2, 10), 1024);
}

TEST(MathTest, RandomIsSeededAndInRange) {
    rt::Math::seedRandom(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) first.push_back(rt::Math::random());
    rt::Math::seedRandom(42);
    double lo = 1, hi = 0, sum = 0;
    for (int i = 0; i < 1000; ++i) {
        double r = rt::Math::random();
        // Reseeding with 42 must repeat the first sequence exactly, with every value in [0, 1).
        ASSERT_EQ(r, first[static_cast<std::size_t>(i)]);
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
        sum += r;
    }
    EXPECT_LT(lo, 0.01);
    EXPECT_GT(hi, 0.99);
    EXPECT_NEAR(sum / 1000, 0.5, 0.05);
    rt::Math::seedRandom(43);
    EXPECT_NE(rt::Math::random(), first[0]);
}

TEST(TraceTest, SinkGetsEveryLineAndStderrOnlyWhenEnabled) {
    std::vector<std::string> lines;
    rt::setTraceSink([&](const std::string& l) { lines.push_back(l); });

    rt::setTraceEnabled(false);
    testing::internal::CaptureStderr();
    // Even when stderr output is off, the sink gets the line. Arguments are joined with spaces,
    // and undefined prints as "undefined".
    rt::trace("saving:", 3, 0.5, true, rt::Value());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    rt::setTraceEnabled(true);
    EXPECT_TRUE(rt::traceEnabled());
    testing::internal::CaptureStderr();
    rt::trace("level", 12);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "level 12\n");
    rt::setTraceEnabled(false);

    rt::setTraceSink(nullptr);
    // Once the sink is cleared, "unseen" reaches no list, so lines holds only the two earlier
    // lines.
    rt::trace("unseen");
    EXPECT_EQ(lines, (std::vector<std::string>{"saving: 3 0.5 true undefined", "level 12"}));
}

}  // namespace
