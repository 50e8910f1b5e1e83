/*
 * Checks the easing functions, each called as f(t, b, c, d, params), against values worked out by
 * hand at five points of a two-unit move from 10 to 110. Further tests cover exact ends, the small
 * overshoot of expo-out, and the period, amplitude and overshoot keys read from the params Value.
 * kTable holds the expected numbers and kFunctions ties each row name to a function pointer, so
 * the two must be kept in step. The last two tests go through TweenEngine with the TweenTest
 * fixture: a frame-counted tween picks its transition by name, and names that cannot be reached
 * fall back to expo-out.
 */
#include "shared/tween/Equations.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "tests/shared/tween/TweenFixture.h"

namespace lark::test {
namespace {

using Eq = double (*)(double, double, double, double, const Value&);

// One function's expected values for a move from b = 10 by c = 100 over d = 2.
struct Row {
    const char* name;
    double at[5];  // b = 10, c = 100, d = 2 at t = 0, 0.5, 1, 1.5, 2
};

// Worked out from the written formulas outside this code base. The ends are b and b + c except where the
// formulas say otherwise: expo-in stops at 0.999 of the change and out-in expo therefore at 0.9995.
const Row kTable[] = {
    {"easenone", 10.0, 35.0, 60.0, 85.0, 110.0},
    {"linear", 10.0, 35.0, 60.0, 85.0, 110.0},
    {"easeinquad", 10.0, 16.25, 35.0, 66.25, 110.0},
    {"easeoutquad", 10.0, 53.75, 85.0, 103.75, 110.0},
    {"easeinoutquad", 10.0, 22.5, 60.0, 97.5, 110.0},
    {"easeoutinquad", 10.0, 47.5, 60.0, 72.5, 110.0},
    {"easeincubic", 10.0, 11.5625, 22.5, 52.1875, 110.0},
    {"easeoutcubic", 10.0, 67.8125, 97.5, 108.4375, 110.0},
    {"easeinoutcubic", 10.0, 16.25, 60.0, 103.75, 110.0},
    {"easeoutincubic", 10.0, 53.75, 60.0, 66.25, 110.0},
    {"easeinquart", 10.0, 10.390625, 16.25, 41.640625, 110.0},
    {"easeoutquart", 10.0, 78.359375, 103.75, 109.609375, 110.0},
    {"easeinoutquart", 10.0, 13.125, 60.0, 106.875, 110.0},
    {"easeoutinquart", 10.0, 56.875, 60.0, 63.125, 110.0},
    {"easeinquint", 10.0, 10.09765625, 13.125, 33.73046875, 110.0},
    {"easeoutquint", 10.0, 86.26953125, 106.875, 109.90234375, 110.0},
    {"easeinoutquint", 10.0, 11.5625, 60.0, 108.4375, 110.0},
    {"easeoutinquint", 10.0, 58.4375, 60.0, 61.5625, 110.0},
    {"easeinsine", 10.0, 17.61204674887132, 39.289321881345245, 71.73165676349102, 110.0},
    {"easeoutsine", 10.0, 48.268343236508976, 80.71067811865474, 102.38795325112868, 110.0},
    {"easeinoutsine", 10.0, 24.644660940672622, 59.99999999999999, 95.35533905932738, 110.0},
    {"easeoutinsine", 10.0, 45.35533905932737, 60.0, 74.64466094067262, 110.0},
    {"easeincirc", 10.0, 13.175416344814575, 23.39745962155614, 43.85621722338523, 110.0},
    {"easeoutcirc", 10.0, 76.14378277661477, 96.60254037844386, 106.82458365518542, 110.0},
    {"easeinoutcirc", 10.0, 16.69872981077807, 60.0, 103.30127018922192, 110.0},
    {"easeoutincirc", 10.0, 53.30127018922193, 60.0, 66.69872981077808, 110.0},
    {"easeinexpo", 10.0, 10.452427172801992, 13.025, 27.577669529663687, 109.9},
    {"easeoutexpo", 10.0, 92.40465280080664, 106.971875, 109.5470204000252, 110.0},
    {"easeinoutexpo", 10.0, 11.5125, 60.025, 108.48671875, 110.0},
    {"easeoutinexpo", 10.0, 58.4859375, 60.0, 61.5125, 109.95},
    {"easeinelastic", 10.0, 9.447572827198009, 8.437499999999996, 18.838834764831844, 110.0},
    {"easeoutelastic", 10.0, 101.16116523516816, 111.5625, 110.55242717280198, 110.0},
    {"easeinoutelastic", 10.0, 11.196944442373402, 60.0, 108.80305555762659, 110.0},
    {"easeoutinelastic", 10.0, 60.78125, 60.0, 59.21875, 110.0},
    {"easeinback", 10.0, 3.5863437499999993, 1.2302499999999963, 28.25903124999999, 109.99999999999997},
    {"easeoutback", 10.000000000000021, 91.74096875000001, 118.76975, 116.41365625000002, 110.0},
    {"easeinoutback", 10.0, 0.031815625000000125, 60.0, 119.96818437499999, 110.0},
    {"easeoutinback", 10.00000000000001, 64.384875, 60.0, 55.615125, 109.99999999999999},
    {"easeinbounce", 10.0, 12.734375, 33.4375, 62.734375, 110.0},
    {"easeoutbounce", 10.0, 57.265625, 86.5625, 107.265625, 110.0},
    {"easeinoutbounce", 10.0, 21.71875, 60.0, 98.28125, 110.0},
    {"easeoutinbounce", 10.0, 48.28125, 60.0, 71.71875, 110.0},};

// Ties each row name to its function. easenone and linear both point at easeNone, which is why 42
// rows cover 41 functions. A row name missing here makes at() throw in the test below.
const std::map<std::string, Eq> kFunctions = {
    {"easenone", &Equations::easeNone},
    {"linear", &Equations::easeNone},
    {"easeinquad", &Equations::easeInQuad},
    {"easeoutquad", &Equations::easeOutQuad},
    {"easeinoutquad", &Equations::easeInOutQuad},
    {"easeoutinquad", &Equations::easeOutInQuad},
    {"easeincubic", &Equations::easeInCubic},
    {"easeoutcubic", &Equations::easeOutCubic},
    {"easeinoutcubic", &Equations::easeInOutCubic},
    {"easeoutincubic", &Equations::easeOutInCubic},
    {"easeinquart", &Equations::easeInQuart},
    {"easeoutquart", &Equations::easeOutQuart},
    {"easeinoutquart", &Equations::easeInOutQuart},
    {"easeoutinquart", &Equations::easeOutInQuart},
    {"easeinquint", &Equations::easeInQuint},
    {"easeoutquint", &Equations::easeOutQuint},
    {"easeinoutquint", &Equations::easeInOutQuint},
    {"easeoutinquint", &Equations::easeOutInQuint},
    {"easeinsine", &Equations::easeInSine},
    {"easeoutsine", &Equations::easeOutSine},
    {"easeinoutsine", &Equations::easeInOutSine},
    {"easeoutinsine", &Equations::easeOutInSine},
    {"easeincirc", &Equations::easeInCirc},
    {"easeoutcirc", &Equations::easeOutCirc},
    {"easeinoutcirc", &Equations::easeInOutCirc},
    {"easeoutincirc", &Equations::easeOutInCirc},
    {"easeinexpo", &Equations::easeInExpo},
    {"easeoutexpo", &Equations::easeOutExpo},
    {"easeinoutexpo", &Equations::easeInOutExpo},
    {"easeoutinexpo", &Equations::easeOutInExpo},
    {"easeinelastic", &Equations::easeInElastic},
    {"easeoutelastic", &Equations::easeOutElastic},
    {"easeinoutelastic", &Equations::easeInOutElastic},
    {"easeoutinelastic", &Equations::easeOutInElastic},
    {"easeinback", &Equations::easeInBack},
    {"easeoutback", &Equations::easeOutBack},
    {"easeinoutback", &Equations::easeInOutBack},
    {"easeoutinback", &Equations::easeOutInBack},
    {"easeinbounce", &Equations::easeInBounce},
    {"easeoutbounce", &Equations::easeOutBounce},
    {"easeinoutbounce", &Equations::easeInOutBounce},
    {"easeoutinbounce", &Equations::easeOutInBounce},
};

// Worked example: easeinquad at t = 0.5 is c × (t/d)² + b = 100 × 0.0625 + 10 = 16.25. The 1e-9
// tolerance absorbs the rounding of the sine, circle, power and elastic rows.
TEST(Equations, EveryFunctionAtTheStartQuartersMiddleAndEnd) {
    // Checking the count first keeps a row dropped from kTable from passing unnoticed.
    ASSERT_EQ(std::size(kTable), 42u) << "41 functions under 42 names";
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.name);
        Eq f = kFunctions.at(row.name);
        // Every call passes a null params Value, so only the default periods, amplitudes and
        // overshoots are covered here.
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(f(i * 0.5, 10, 100, 2, Value::null()), row.at[i], 1e-9) << "t=" << i * 0.5;
    }
}

// Four arguments leave params at its default. easeNone is c × t/d + b = 20 × 0.5 + 10 = 20.
// easeInQuad is 100 × 0.25 = 25. easeOutQuad is −c × (t/d) × (t/d − 2) + b = −100 × 0.5 × −1.5 =
// 75.
TEST(Equations, WorkedValuesAndExactEnds) {
    EXPECT_EQ(Equations::easeNone(5, 10, 20, 10), 20);
    EXPECT_EQ(Equations::easeInQuad(5, 0, 100, 10), 25);
    EXPECT_EQ(Equations::easeOutQuad(5, 0, 100, 10), 75);
    EXPECT_EQ(Equations::easeOutExpo(10, 0, 100, 10), 100) << "exactly the end at t = d";
    // easeInExpo gives b itself at t = 0, but at t = d it gives c × 2^0 + b − 0.001 × c = 99.9.
    // Its start is exact and its end is not, matching the 109.9 in its table row.
    EXPECT_EQ(Equations::easeInExpo(0, 3, 100, 10), 3);
    EXPECT_DOUBLE_EQ(Equations::easeInExpo(10, 0, 100, 10), 99.9);
    EXPECT_EQ(Equations::easeOutBounce(10, 0, 100, 10), 100);
}

TEST(Equations, DefaultEasingOvershootsJustBeforeTheEnd) {
    // 2^−9.99 ≈ 0.00098335, and 100 × 1.001 × (1 − 0.00098335) ≈ 100.0016. Near the end, the 1.001
    // factor outweighs what is left of the curve.
    EXPECT_NEAR(Equations::easeOutExpo(9.99, 0, 100, 10), 100.0016, 1e-4);
    EXPECT_GT(Equations::easeOutExpo(9.99, 0, 100, 10), 100);
    // The largest overshoot, c * (1.001 * (1 - 2^-10) - 1), is reached as t approaches d.
    EXPECT_NEAR(Equations::easeOutExpo(10 - 1e-9, 0, 100, 10) - 100, 0.0022460937, 1e-8);
}

TEST(Equations, ElasticPeriodsAndAmplitude) {
    const Value none = Value::null();
    // Out: p = d * 0.3 and a = c by default, so with d = 1000 the phase shift is 75.
    EXPECT_NEAR(Equations::easeOutElastic(100, 0, 100, 1000, none), 125, 1e-9);
    // A period key of 300 equals d × 0.3, so the result must match the default bit for bit.
    EXPECT_EQ(Equations::easeOutElastic(100, 0, 100, 1000, params({{"period", 300}})),
              Equations::easeOutElastic(100, 0, 100, 1000, none));

    // In-out: the period factor is the double just below 0.45, which changes the last bits.
    const double t = 0.7, d = 2;
    const double byDefault = Equations::easeInOutElastic(t, 0, 100, d, none);
    EXPECT_EQ(byDefault, Equations::easeInOutElastic(t, 0, 100, d, params({{"period", d * 0.44999999999999996}})));
    EXPECT_NE(byDefault, Equations::easeInOutElastic(t, 0, 100, d, params({{"period", d * 0.45}})));

    // An amplitude above |c| shifts the phase by asin(c / a).
    EXPECT_NEAR(Equations::easeInElastic(1.5, 10, 100, 2, params({{"period", 0.5}, {"amplitude", 200}})),
                27.677669529663664, 1e-9);
    // Keys that do not read as numbers are ignored.
    EXPECT_EQ(Equations::easeInElastic(1.5, 10, 100, 2, params({{"period", "soon"}})),
              Equations::easeInElastic(1.5, 10, 100, 2, none));
}

TEST(Equations, BackOvershootParameter) {
    // In-out multiplies the given overshoot by 1.525: 2 gives s = 3.05.
    EXPECT_NEAR(Equations::easeInOutBack(0.5, 10, 100, 2, params({{"overshoot", 2}})), -2.8125, 1e-9);
    // An overshoot key of 1.70158 must give exactly what no key gives, the value the test takes as
    // the default.
    EXPECT_EQ(Equations::easeInBack(1, 10, 100, 2, params({{"overshoot", 1.70158}})),
              Equations::easeInBack(1, 10, 100, 2, Value::null()));
}

// The engine reaches each function under its registered name, whatever the letter case the caller uses.
TEST_F(TweenTest, RegisteredNamesSelectTheirFunctions) {
    // Each name is tried as written and in capitals. The target moves from 10 to 110 over two
    // frames, so one frame lands at t = 1, the middle column of the row.
    for (const Row& row : kTable) {
        for (bool upper : {false, true}) {
            std::string name = row.name;
            if (upper)
                for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            SCOPED_TRACE(name);
            Value target = params({{"v", 10}});
            // useFrames makes time count frames instead of seconds, so the move lasts exactly two
            // frames.
            TweenEngine::addTween(target, params({{"v", 110}, {"time", 2}, {"useFrames", true}, {"transition", name}}));
            frames(1);
            EXPECT_NEAR(target.get("v").toNumber(), row.at[2], 1e-9);
            // The end is written exactly even for rows whose formula misses it, such as easeinexpo
            // at 109.9 or easeoutinback.
            frames(1);
            EXPECT_EQ(target.get("v").toNumber(), 110) << "the last update writes the exact end value";
        }
    }
}

TEST_F(TweenTest, UnknownNamesAndCapitalisedRegistrationsFallBackToTheDefault) {
    // Registered under a name with a capital; the loop below expects that neither "Half" nor
    // "half" reaches it.
    TweenEngine::registerTransition("Half", Value::function([](const Args& a) {
        // a[1] and a[2] are b and c, so this ease would give 10 + 50 = 60 at any t, a value that
        // cannot be mistaken for the default's 106.971875.
        return Value(a[1].toNumber() + a[2].toNumber() * 0.5);
    }));
    for (const char* name : {"nosuchease", "Half", "half"}) {
        SCOPED_TRACE(name);
        Value target = params({{"v", 10}});
        // useFrames is the number 1 here rather than true; the middle value after one frame shows
        // it still counts frames.
        TweenEngine::addTween(target, params({{"v", 110}, {"time", 2}, {"useFrames", 1}, {"transition", name}}));
        frames(1);
        EXPECT_DOUBLE_EQ(target.get("v").toNumber(), 106.971875) << "easeoutexpo at the middle";
        // The second frame finishes this tween before the next name starts its own.
        frames(1);
    }
    // traces is the fixture's record of messages from the engine.
    EXPECT_TRUE(traces.empty()) << "no message for an unknown name";

    // The same function passed as a value is used.
    Value target = params({{"v", 10}});
    // Registered in lower case this time, and the lookup of "HALF" below finds it.
    TweenEngine::registerTransition("half", Value::function([](const Args& a) {
        return Value(a[1].toNumber() + a[2].toNumber() * 0.25);
    }));
    TweenEngine::addTween(target, params({{"v", 110}, {"time", 2}, {"useFrames", true}, {"transition", "HALF"}}));
    frames(1);
    // 10 + 100 × 0.25 = 35 after the first frame, whatever t is.
    EXPECT_EQ(target.get("v").toNumber(), 35);
}

}  // namespace
}  // namespace lark::test
