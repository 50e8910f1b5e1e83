/*
 * Checks rt::str, which treats UTF-8 std::string text as a sequence of UTF-16 code units. Lengths,
 * indexes, slice bounds and search positions are all counted in units, so a character outside the
 * BMP such as kEmoji takes two. Malformed UTF-8 reads as one U+FFFD per bad byte. Beyond unit
 * handling, the tests fix simple per-character case mapping, split and replace on plain text,
 * unit-wise ordering, and the parseInt, parseFloat and toFixed rules, with NaN and out-of-range
 * arguments tried at each step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/value/Strings.h"

namespace str = rt::str;

namespace {

// A NaN position; the cases below treat it as 0 wherever it is given.
const double kNaNIndex = std::nan("");
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units

TEST(StringUnits, LengthsCountUtf16Units) {
    struct Case {
        std::string s;
        int units;
    };
    const Case cases[] = {
        {"", 0},
        {"hello", 5},
        {"café", 4},
        {"Ёлка", 4},
        {"Ελλάδα", 6},
        {"Żółć", 4},
        {"a" + kEmoji + "b", 4},
        {"\xFF\xFE", 2},  // every malformed byte reads as one replacement character
        {"\xE2\x82", 2},  // a truncated sequence too
    };
    for (const auto& c : cases) {
        // length and toU16 must agree case by case, including how bad bytes are counted.
        EXPECT_EQ(str::length(c.s), c.units) << c.s;
        EXPECT_EQ(static_cast<int>(str::toU16(c.s).size()), c.units) << c.s;
    }
}

TEST(StringUnits, IndexingByUnits) {
    EXPECT_EQ(str::charAt("Ёлка", 1), "л");
    // Fractional indexes are truncated, 1.9 to 1; an index equal to the length, or a negative one,
    // gives an empty string rather than failing.
    EXPECT_EQ(str::charAt("Ёлка", 1.9), "л");
    EXPECT_EQ(str::charAt("Ёлка", 4), "");
    EXPECT_EQ(str::charAt("Ёлка", -1), "");
    EXPECT_EQ(str::charAt("abc", kNaNIndex), "a");
    EXPECT_EQ(str::charCodeAt("Ёлка", 0), 0x401);
    // charCodeAt returns the emoji's surrogate halves one per unit, and NaN past the end.
    EXPECT_EQ(str::charCodeAt("a" + kEmoji, 1), 0xD83D);
    EXPECT_EQ(str::charCodeAt("a" + kEmoji, 2), 0xDE00);
    EXPECT_TRUE(std::isnan(str::charCodeAt("abc", 3)));
    EXPECT_EQ(str::fromCharCode({0x41, 0x401, 0x3A9}), "AЁΩ");
    EXPECT_EQ(str::fromCharCode({0xD83D, 0xDE00}), kEmoji);  // a pair given as two codes joins up
    // 0x10041 mod 0x10000 is 0x41, so the result is "A".
    EXPECT_EQ(str::fromCharCode(0x10041), "A");               // codes are taken modulo 2^16
    EXPECT_EQ(str::fromCharCode(0xD83D), "\xEF\xBF\xBD");     // a lone half cannot be UTF-8
    // A round trip through UTF-16 and back must reproduce the bytes, emoji included.
    EXPECT_EQ(str::fromU16(str::toU16("Ελλάδα" + kEmoji)), "Ελλάδα" + kEmoji);
}

TEST(StringCase, UpperAndLowerCase) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    const Case roundTrips[] = {
        {"hello, world!", "HELLO, WORLD!"},
        {"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
        {"ÿ", "Ÿ"},
        {"āăąćčďđēėęěğīįķĺľłńňőœŕřśşšťűůųźżž", "ĀĂĄĆČĎĐĒĖĘĚĞĪĮĶĹĽŁŃŇŐŒŔŘŚŞŠŤŰŮŲŹŻŽ"},
        {"şţșț", "ŞŢȘȚ"},
        {"αβγδεζηθικλμνξοπρστυφχψω", "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"},
        {"άέήίόύώ", "ΆΈΉΊΌΎΏ"},
        {"ϊϋ", "ΪΫ"},
        {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {"ґєіїў", "ҐЄІЇЎ"},
        {"ђјљњћџ", "ЂЈЉЊЋЏ"},
        {"ẹạỳ", "ẸẠỲ"},
    };
    // Each pair is checked in both directions, so every letter listed must map one-to-one.
    for (const auto& c : roundTrips) {
        EXPECT_EQ(str::toUpperCase(c.lower), c.upper) << c.lower;
        EXPECT_EQ(str::toLowerCase(c.upper), c.lower) << c.upper;
    }
    const Case oneWay[] = {
        // lower-case input -> upper-case output only
        {"ς", "Σ"},          // final sigma upper-cases to sigma ...
        {"ı", "I"},          // dotless i
        {"ſ", "S"},          // long s
        {"µ", "Μ"},          // micro sign becomes capital mu
        {"ß", "ß"},          // no single-letter capital in simple mapping
        {"ΐ", "ΐ"},          // no simple upper case
        {"123 ×÷ ½ - !", "123 ×÷ ½ - !"},
        {"日本", "日本"},
        {"\xFF", "\xEF\xBF\xBD"},  // malformed byte becomes U+FFFD
    };
    // Letters whose upper case does not map back to them are checked one way only.
    for (const auto& c : oneWay) EXPECT_EQ(str::toUpperCase(c.lower), c.upper) << c.lower;
    EXPECT_EQ(str::toLowerCase("İ"), "i");
    EXPECT_EQ(str::toLowerCase("ΟΔΟΣ"), "οδοσ");  // simple mapping: no final-sigma context
    EXPECT_EQ(str::toLowerCase("ẞ"), "ß");
    EXPECT_EQ(str::toUpperCase("a" + kEmoji), "A" + kEmoji);
}

TEST(StringSlicing, SubstrSubstringSlice) {
    const std::string s = "Привет";  // 6 units
    struct Case {
        const char* op;
        double a, b;
        const char* expected;
    };
    // A huge end argument, which each function clamps to the length 6.
    const double inf = 1e300;
    const Case cases[] = {
        {"substr", 1, 3, "рив"},
        {"substr", -3, 2, "ве"},
        {"substr", -10, 2, "Пр"},
        {"substr", 4, inf, "ет"},
        {"substr", 2, -1, ""},
        {"substr", 2, kNaNIndex, ""},
        {"substr", kNaNIndex, 2, "Пр"},
        {"substr", 6, 1, ""},
        {"substring", 1, 3, "ри"},
        {"substring", 3, 1, "ри"},  // swapped
        {"substring", -2, 2, "Пр"},  // negative is 0
        {"substring", kNaNIndex, 2, "Пр"},
        {"substring", 4, inf, "ет"},
        {"substring", 2, 2, ""},
        {"slice", 1, 3, "ри"},
        {"slice", -2, inf, "ет"},
        {"slice", 1, -1, "риве"},
        {"slice", 3, 1, ""},  // not swapped
        {"slice", -100, 2, "Пр"},
        {"slice", kNaNIndex, kNaNIndex, ""},
    };
    // For substr the second argument is a length: (-3, 2) starts at 6 - 3 = 3 and takes 2 units,
    // giving "ве", while a negative or NaN length gives "". For substring and slice it is an end
    // index. Only substring swaps reversed bounds and maps negatives to 0. slice counts negatives
    // from the end, so slice(1, -1) ends at 5 and yields "риве".
    for (const auto& c : cases) {
        std::string op = c.op;
        std::string got = op == "substr"      ? str::substr(s, c.a, c.b)
                          : op == "substring" ? str::substring(s, c.a, c.b)
                                              : str::slice(s, c.a, c.b);
        EXPECT_EQ(got, c.expected) << op << "(" << c.a << ", " << c.b << ")";
    }
    // Offsets are in units, so start 1 with length 2 covers exactly the emoji's two halves.
    EXPECT_EQ(str::substr("a" + kEmoji + "b", 1, 2), kEmoji);
}

TEST(StringSearch, IndexOfLastIndexOf) {
    const std::string s = "ёлка-ёлка";
    EXPECT_EQ(str::indexOf(s, "лка"), 1);
    // Starting at 2 skips the match at 1 and finds the second one at 6.
    EXPECT_EQ(str::indexOf(s, "лка", 2), 6);
    EXPECT_EQ(str::indexOf(s, "x"), -1);
    EXPECT_EQ(str::indexOf(s, ""), 0);
    // An empty needle matches at the start position, which is clamped to the length 9; a negative
    // start counts as 0.
    EXPECT_EQ(str::indexOf(s, "", 100), 9);
    EXPECT_EQ(str::indexOf(s, "ё", -5), 0);
    EXPECT_EQ(str::lastIndexOf(s, "лка"), 6);
    // lastIndexOf searches backward from the given position, so 5 finds the match at 1; a negative
    // position is clamped to 0, where "ё" still matches.
    EXPECT_EQ(str::lastIndexOf(s, "лка", 5), 1);
    EXPECT_EQ(str::lastIndexOf(s, "ё", 0), 0);
    EXPECT_EQ(str::lastIndexOf(s, "ё", -3), 0);
    EXPECT_EQ(str::lastIndexOf(s, "x"), -1);
    EXPECT_EQ(str::lastIndexOf(s, ""), 9);
    EXPECT_EQ(str::indexOf(kEmoji + "x", "x"), 2);
}

TEST(StringSearch, SplitAndReplace) {
    using V = std::vector<std::string>;
    // A trailing separator leaves a trailing empty piece. An empty separator splits into single
    // characters, and on an empty string it yields no pieces at all.
    EXPECT_EQ(str::split("a,b,,c", ","), (V{"a", "b", "", "c"}));
    EXPECT_EQ(str::split("abc", "x"), (V{"abc"}));
    EXPECT_EQ(str::split("", ","), (V{""}));
    EXPECT_EQ(str::split("", ""), V{});
    EXPECT_EQ(str::split("кот", ""), (V{"к", "о", "т"}));
    EXPECT_EQ(str::split("a--b--", "--"), (V{"a", "b", ""}));
    EXPECT_EQ(str::split("one two", " "), (V{"one", "two"}));

    EXPECT_EQ(str::replace("a.b.c", ".", "-"), "a-b.c");  // first only, plain text
    EXPECT_EQ(str::replace("abc", "x", "-"), "abc");
    // An empty pattern matches before the first character, and replaceAll puts the replacement at
    // every unit boundary, both ends included. Dollar sequences are literal in both pattern and
    // replacement. Matches do not overlap, so "aaa" yields "ba".
    EXPECT_EQ(str::replace("abc", "", "-"), "-abc");
    EXPECT_EQ(str::replace("$1 ok", "$1", "$&"), "$& ok");
    EXPECT_EQ(str::replaceAll("a.b.c", ".", ""), "abc");
    EXPECT_EQ(str::replaceAll("ab", "", "-"), "-a-b-");
    EXPECT_EQ(str::replaceAll("aaa", "aa", "b"), "ba");
}

TEST(StringCompare, ByUtf16Units) {
    // Comparison is by unit value, so "B" (0x42) precedes "a" (0x61) and é (0xE9) follows z
    // (0x7A); a proper prefix sorts first.
    EXPECT_LT(str::compareUnits("B", "a"), 0);
    EXPECT_LT(str::compareUnits("ab", "abc"), 0);
    EXPECT_EQ(str::compareUnits("ёж", "ёж"), 0);
    EXPECT_GT(str::compareUnits("é", "z"), 0);
    // A surrogate pair (0xD83D...) sorts before U+FF01 by units, though after it by code point.
    EXPECT_LT(str::compareUnits(kEmoji, "\xEF\xBC\x81"), 0);
    EXPECT_GT(str::compareUnits("\xEF\xBC\x81", kEmoji), 0);
}

TEST(StringNumbers, ParseIntParseFloat) {
    struct IntCase {
        const char* s;
        int radix;
        double expected;
    };
    // Radix 0 detects a "0x" prefix and otherwise reads decimal, so "08" is 8; with radix 10,
    // "0x1A" stops at the x and gives 0. Parsing stops at the first invalid character, so "3e5" is
    // 3, and the 21-digit input gives the nearest double.
    const IntCase ints[] = {
        {"42", 0, 42},       {"  42px", 0, 42},    {"-17.9", 0, -17},   {"+5", 0, 5},
        {"0x1A", 0, 26},     {"0x1A", 16, 26},     {"1A", 16, 26},      {"0x1A", 10, 0},
        {"ff", 16, 255},     {"101", 2, 5},        {"z", 36, 35},       {"08", 0, 8},
        {"3e5", 0, 3},       {"\n\t 9", 0, 9},     {"123456789012345678901", 0, 123456789012345680000.0},
    };
    for (const auto& c : ints) EXPECT_EQ(str::parseInt(c.s, c.radix), c.expected) << c.s << " radix " << c.radix;
    // NaN when no digit is read, including "0x" with nothing after it and "2" in radix 2, or when
    // the radix lies outside 2..36.
    const IntCase nanInts[] = {{"", 0, 0}, {"abc", 0, 0}, {"-", 0, 0}, {"0x", 0, 0}, {"12", 1, 0},
                               {"12", 37, 0}, {"2", 2, 0}, {"Infinity", 0, 0}};
    for (const auto& c : nanInts) EXPECT_TRUE(std::isnan(str::parseInt(c.s, c.radix))) << c.s << " radix " << c.radix;

    struct FloatCase {
        const char* s;
        double expected;
    };
    // parseFloat drops an exponent with no digits ("1e" is 1), does not read hex ("0x10" stops at
    // the x), and accepts an Infinity prefix with trailing junk.
    const FloatCase floats[] = {
        {"3.14abc", 3.14}, {"  -.5", -0.5}, {"1e3", 1000}, {"1e", 1}, {"1e+", 1}, {"2.5e-1x", 0.25},
        {"0x10", 0}, {"Infinityx", INFINITY}, {"-Infinity", -INFINITY}, {"5.", 5}, {"007", 7}, {"1e999", INFINITY},
    };
    for (const auto& c : floats) EXPECT_EQ(str::parseFloat(c.s), c.expected) << c.s;
    for (const char* s : {"", "abc", ".", "-", "+.", "e5", ".e1"})
        EXPECT_TRUE(std::isnan(str::parseFloat(s))) << s;
}

TEST(StringNumbers, ToFixed) {
    struct Case {
        double d;
        int digits;
        const char* expected;
    };
    // Exact halves round away from zero: 2.5 gives "3" and -2.5 gives "-3". Like 1.005 and 1.45,
    // 9.995 is expected to round down. Negative zero prints without a sign, but -0.001 keeps it in
    // "-0.00". From 1e21 up, the number prints in exponent form instead.
    const Case cases[] = {
        {1.005, 2, "1.00"},  // 1.005 is really 1.00499999999999989...
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {1.45, 1, "1.4"},  // 1.4499999999999999556
        {0.125, 2, "0.13"},  // an exact half rounds up
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {123.456, 1, "123.5"},
        {0, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {-0.001, 2, "-0.00"},
        {9.995, 2, "9.99"},
        {99.5, 0, "100"},
        {0.000001, 7, "0.0000010"},
        {3, 3, "3.000"},
        {1e21, 2, "1e+21"},
        {1e20, 2, "100000000000000000000.00"},
        {5e-324, 2, "0.00"},
        {NAN, 2, "NaN"},
        {1.1, -1, "1"},  // digits are clamped to [0, 100]
    };
    for (const auto& c : cases) EXPECT_EQ(str::toFixed(c.d, c.digits), c.expected) << c.d << " to " << c.digits;
    // Twenty-five digits show the binary expansion of 0.1 rather than zeros.
    EXPECT_EQ(str::toFixed(0.1, 25), "0.1000000000000000055511151");
}

}  // namespace
