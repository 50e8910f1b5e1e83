/*
 * Covers rt::Value, a dynamically typed value holding undefined, null, booleans, numbers, strings
 * and shared references to objects, arrays and functions. The tests fix its conversions (to
 * number, string, boolean, 32-bit integers and typeof), equality and ordering, addition, and
 * property access and calls by name. Arrays and objects are references: copies of a Value share
 * the same container, so changes through one copy show in the other, and strict equality compares
 * identity. Containers convert through their string form, which drives several of the equality,
 * comparison and addition cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

using rt::Value;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Overrides only className, which appears in its default string form "[object Widget]".
class Widget : public rt::Object {
public:
    std::string className() const override { return "Widget"; }
};

TEST(ValueConversion, NumberOfValues) {
    struct Case {
        const char* what;
        Value v;
        double expected;
    };
    // String conversion trims surrounding whitespace (no-break space included), reads 0x/0X hex,
    // keeps leading zeros decimal and turns "" into 0; overflow gives infinity and underflow 0.
    // Arrays convert through their string, so [] is "" and thus 0, and ["8"] is "8".
    const Case cases[] = {
        {"empty string", Value(""), 0},
        {"padded", Value(" 12 "), 12},
        {"tabs and newlines", Value("\t\n 7\r\n"), 7},
        {"no-break space", Value("\xC2\xA0" "5"), 5},
        {"hex", Value("0x1A"), 26},
        {"hex upper", Value("0X1a"), 26},
        {"signed", Value("-3.5"), -3.5},
        {"plus", Value("+4"), 4},
        {"leading dot", Value(".5"), 0.5},
        {"trailing dot", Value("5."), 5},
        {"exponent", Value("1e3"), 1000},
        {"negative exponent", Value("25E-1"), 2.5},
        {"infinity", Value("-Infinity"), -kInf},
        {"leading zeros are decimal", Value("010"), 10},
        {"overflow", Value("1e400"), kInf},
        {"underflow", Value("1e-400"), 0},
        {"null", Value(nullptr), 0},
        {"true", Value(true), 1},
        {"false", Value(false), 0},
        {"number", Value(42), 42},
        {"empty array", Value::newArray(), 0},
        {"one-element array", Value::newArray({Value("8")}), 8},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.toNumber(), c.expected) << c.what;

    // NaN results: trailing junk, a bare sign or dot, an incomplete exponent or hex prefix, and
    // lowercase "inf" or "nan". So are plain objects and the two-element array, whose string "1,2"
    // is not a number.
    const Value nanCases[] = {Value("abc"), Value(), Value("12px"), Value("0x"), Value("0x1G"), Value("1e"),
                              Value("."),   Value("+"), Value("- 1"), Value("inf"), Value("nan"), Value("1,5"),
                              Value::newObject(), Value::newArray({1, 2})};
    for (const auto& v : nanCases) EXPECT_TRUE(std::isnan(v.toNumber())) << "'" << v.toString() << "'";
}

TEST(ValueConversion, NumberPrinting) {
    struct Case {
        double d;
        const char* expected;
    };
    // Plain decimal is used from 1e-6 up to below 1e21, with exponent form outside that range:
    // 1e20 prints in full but 1e21 as "1e+21", and 0.000001 in full but 1e-7 as "1e-7". Digits are
    // the shortest that read back as the same double, hence 17 of them for 0.1 + 0.2. Negative
    // zero prints as "0".
    const Case cases[] = {
        {230, "230"},
        {-50, "-50"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {123456789012345680000.0, "123456789012345680000"},
        {1.2345e25, "1.2345e+25"},
        {3400, "3400"},
        {12.5, "12.5"},
        {-0.0, "0"},
        {0, "0"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {2147483648.0, "2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::numberToString(c.d), c.expected) << c.d;
}

TEST(ValueConversion, StringOfValues) {
    auto fn = Value::function([](const rt::Args&) { return Value(); });
    auto obj = Value::newObject();
    obj.set("a", 1);
    struct Case {
        Value v;
        const char* expected;
    };
    // Array elements that are undefined or null print as empty, and a nested array prints through
    // its own comma join, so nesting flattens.
    const Case cases[] = {
        {Value(), "undefined"},
        {Value(nullptr), "null"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value(7.25), "7.25"},
        {Value("text"), "text"},
        {Value::newArray({1, "b", Value(), Value(nullptr), 2.5}), "1,b,,,2.5"},
        {Value::newArray({Value::newArray({1, 2}), 3}), "1,2,3"},
        {Value::newArray(), ""},
        {obj, "[object Object]"},
        {Value(std::make_shared<Widget>()), "[object Widget]"},
        {fn, "function Function() {}"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.toString(), c.expected);
}

TEST(ValueConversion, ArrayContainingItselfPrintsFinitely) {
    auto v = Value::newArray({1, 2});
    v.asArray()->push(v);
    // The inner reference to the array itself prints as empty, hence the trailing comma instead of
    // endless recursion.
    EXPECT_EQ(v.toString(), "1,2,");
    v.asArray()->items().clear();  // shared references do not collect cycles: break it
}

TEST(ValueConversion, BooleanOfValues) {
    struct Case {
        Value v;
        bool expected;
    };
    // Only undefined, null, false, zero of either sign, NaN and "" are false here; the strings "0"
    // and "false" and an empty array are true.
    const Case cases[] = {
        {Value(), false},          {Value(nullptr), false},       {Value(0), false},
        {Value(-0.0), false},      {Value(kNaN), false},          {Value(""), false},
        {Value("0"), true},        {Value("false"), true},        {Value(" "), true},
        {Value(-1), true},         {Value(kInf), true},           {Value::newArray(), true},
        {Value::newObject(), true}, {Value(false), false},        {Value(true), true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.toBoolean(), c.expected) << c.v.toString() << " " << c.v.typeOf();
}

TEST(ValueConversion, IntAndUint) {
    struct Case {
        double d;
        std::int32_t i;
        std::uint32_t u;
    };
    // Conversion truncates toward zero and wraps modulo 2^32. -3.9 becomes -3, which as unsigned
    // is 4294967296 - 3 = 4294967293, and 2147483648 wraps to the lowest int. NaN and both
    // infinities give 0.
    const Case cases[] = {
        {3.9, 3, 3},
        {-3.9, -3, 4294967293u},
        {kNaN, 0, 0},
        {kInf, 0, 0},
        {-kInf, 0, 0},
        {2147483648.0, -2147483648, 2147483648u},
        {4294967296.0 + 5, 5, 5},
        {-1, -1, 4294967295u},
        {1e20, 1661992960, 1661992960u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Value(c.d).toInt(), c.i) << c.d;
        EXPECT_EQ(Value(c.d).toUint(), c.u) << c.d;
    }
    // Strings go through toNumber first, so junk gives NaN and thus 0.
    EXPECT_EQ(Value("12.7").toInt(), 12);
    EXPECT_EQ(Value("junk").toInt(), 0);
}

TEST(ValueConversion, TypeOf) {
    EXPECT_EQ(Value().typeOf(), "undefined");
    // null reports "object", as arrays do; a function Value reports "function" even when built
    // from an empty callable.
    EXPECT_EQ(Value(nullptr).typeOf(), "object");
    EXPECT_EQ(Value(1).typeOf(), "number");
    EXPECT_EQ(Value("s").typeOf(), "string");
    EXPECT_EQ(Value(false).typeOf(), "boolean");
    EXPECT_EQ(Value::newArray().typeOf(), "object");
    EXPECT_EQ(Value::function({}).typeOf(), "function");
}

TEST(ValueKinds, ReferencesKeepTheirKindAndNullPointersAreNull) {
    // The kind comes from the object's dynamic type, so an Array held as ObjectPtr still counts as
    // an array, and a null pointer becomes null, not undefined.
    rt::ObjectPtr asBase = rt::Array::make({1});
    EXPECT_TRUE(Value(asBase).isArray());
    EXPECT_TRUE(Value(std::make_shared<Widget>()).isObject());
    EXPECT_TRUE(Value(rt::ArrayPtr()).isNull());
    EXPECT_TRUE(Value(static_cast<const char*>(nullptr)).isNull());
}

TEST(ValueKinds, MovedFromValueIsUndefined) {
    Value a = Value::newArray({1});
    Value b = std::move(a);
    EXPECT_TRUE(b.isArray());
    EXPECT_TRUE(a.isUndefined());  // NOLINT(bugprone-use-after-move): the point of the test
    // Property access on the moved-from value gives undefined rather than failing.
    EXPECT_TRUE(a.get("length").isUndefined());
}

TEST(ValueKinds, ArraysAreSharedReferences) {
    Value a = Value::newArray({1, 2});
    Value b = a;
    // The push through b is visible through a because both refer to one array; strict equality
    // then compares identity, not contents.
    b.asArray()->push(3);
    EXPECT_EQ(a.toString(), "1,2,3");
    EXPECT_TRUE(a.strictEquals(b));
    EXPECT_FALSE(a.strictEquals(Value::newArray({1, 2, 3})));
}

TEST(ValueEquality, LooseEquality) {
    auto arr = Value::newArray({1});
    auto obj = Value::newObject();
    struct Case {
        Value a, b;
        bool loose, strict;
    };
    // null and undefined are loosely equal only to each other. A boolean becomes a number first,
    // so true equals 1 and "1" but not 2 or "true" (NaN). A string against a number compares
    // numerically, so 26 equals "0x1A" and 0 equals " ". A container against a primitive compares
    // by its string: [1] equals 1 and "1", and an object equals "[object Object]".
    const Case cases[] = {
        {Value(), Value(nullptr), true, false},
        {Value(), Value(), true, true},
        {Value(nullptr), Value(0), false, false},
        {Value(), Value(0), false, false},
        {Value(nullptr), Value(""), false, false},
        {Value(nullptr), Value(false), false, false},
        {Value(1), Value("1"), true, false},
        {Value(0), Value(""), true, false},
        {Value(0), Value(" "), true, false},
        {Value(26), Value("0x1A"), true, false},
        {Value(1), Value(true), true, false},
        {Value(2), Value(true), false, false},
        {Value("1"), Value(true), true, false},
        {Value("true"), Value(true), false, false},
        {Value(0), Value(false), true, false},
        {Value(""), Value(false), true, false},
        {Value(kNaN), Value(kNaN), false, false},
        {Value(kNaN), Value("NaN"), false, false},
        {Value("a"), Value("a"), true, true},
        {Value("a"), Value("A"), false, false},
        {Value(0), Value(-0.0), true, true},
        {arr, arr, true, true},
        {arr, Value::newArray({1}), false, false},
        {arr, Value(1), true, false},
        {arr, Value("1"), true, false},
        {obj, obj, true, true},
        {obj, Value::newObject(), false, false},
        {obj, Value("[object Object]"), true, false},
        {arr, Value(nullptr), false, false},
    };
    // Each case is checked in both operand orders, and != must be the negation of loose equality.
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.looseEquals(c.b), c.loose) << c.a.toString() << " == " << c.b.toString();
        EXPECT_EQ(c.b.looseEquals(c.a), c.loose) << c.b.toString() << " == " << c.a.toString();
        EXPECT_EQ(c.a.strictEquals(c.b), c.strict) << c.a.toString() << " === " << c.b.toString();
        EXPECT_EQ(c.a != c.b, !c.loose);
    }
}

TEST(ValueEquality, RelationalComparison) {
    struct Case {
        Value a, b;
        bool lt, le, gt, ge;
    };
    // undefined converts to NaN, so every comparison with it is false. null converts to 0, so null
    // <= 0 and null >= 0 hold while < and > do not.
    const Case cases[] = {
        {Value(1), Value(2), true, true, false, false},
        {Value(2), Value(2), false, true, false, true},
        {Value("10"), Value("9"), true, true, false, false},  // both strings: by units
        {Value("10"), Value(9), false, false, true, true},    // otherwise by number
        {Value("B"), Value("a"), true, true, false, false},
        {Value("\xD0\x81"), Value("\xD0\x90"), true, true, false, false},  // Ё (0x401) before А (0x410)
        {Value(kNaN), Value(1), false, false, false, false},
        {Value(), Value(0), false, false, false, false},
        {Value(nullptr), Value(0), false, true, false, true},
        {Value("abc"), Value(1), false, false, false, false},
        {Value(true), Value(2), true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.toString() + " vs " + c.b.toString());
        EXPECT_EQ(rt::lessThan(c.a, c.b), c.lt);
        EXPECT_EQ(rt::lessEqual(c.a, c.b), c.le);
        EXPECT_EQ(rt::greaterThan(c.a, c.b), c.gt);
        EXPECT_EQ(rt::greaterEqual(c.a, c.b), c.ge);
    }
}

TEST(ValueEquality, Add) {
    struct Case {
        Value a, b;
        Value expected;
    };
    // After containers are turned into strings, a string on either side means concatenation;
    // otherwise both sides become numbers, null as 0 and true as 1. [1,2] + 3 is "1,2" + "3" =
    // "1,23".
    const Case cases[] = {
        {Value(1), Value(2), Value(3)},
        {Value("1"), Value(2), Value("12")},
        {Value(1), Value("2"), Value("12")},
        {Value("score: "), Value(0.1 + 0.2), Value("score: 0.30000000000000004")},
        {Value(), Value("x"), Value("undefinedx")},
        {Value(nullptr), Value(1), Value(1)},
        {Value(true), Value(1), Value(2)},
        {Value::newArray({1, 2}), Value(3), Value("1,23")},
        {Value::newObject(), Value(""), Value("[object Object]")},
    };
    for (const auto& c : cases) {
        Value r = rt::add(c.a, c.b);
        EXPECT_TRUE(r.strictEquals(c.expected)) << r.toString() << " vs " << c.expected.toString();
    }
    // undefined becomes NaN in numeric addition.
    EXPECT_TRUE(std::isnan(rt::add(Value(), Value(1)).toNumber()));
}

TEST(ValueAccess, PropertiesOnArraysObjectsAndStrings) {
    // Only canonical index strings address elements: "1" and 1 are the same slot, while "01" is a
    // plain named property and leaves length at 1. Setting "3" on a two-element array leaves a
    // hole at 2 that prints empty, and setting length to 1 truncates.
    Value arr = Value::newArray({"a", "b"});
    EXPECT_EQ(arr.get("length").toNumber(), 2);
    EXPECT_EQ(arr["1"].toString(), "b");
    EXPECT_EQ(arr[1].toString(), "b");
    EXPECT_TRUE(arr[5].isUndefined());
    EXPECT_TRUE(arr[-1].isUndefined());
    arr.set("3", "d");
    EXPECT_EQ(arr.toString(), "a,b,,d");
    arr.set("length", 1);
    EXPECT_EQ(arr.toString(), "a");
    arr.set("01", "named");  // not an index: a plain property
    EXPECT_EQ(arr.get("length").toNumber(), 1);
    EXPECT_EQ(arr["01"].toString(), "named");

    Value str("Ёж\xF0\x9F\x98\x80");
    // String length counts UTF-16 units: two Cyrillic letters plus the two-unit emoji make 4.
    // Strings have no other readable property and ignore writes; numbers have no properties at
    // all.
    EXPECT_EQ(str.get("length").toNumber(), 4);
    EXPECT_TRUE(str.get("x").isUndefined());
    str.set("x", 1);  // ignored
    EXPECT_TRUE(Value(5).get("length").isUndefined());
    EXPECT_TRUE(Value(5)[0].isUndefined());

    Value obj = Value::newObject();
    obj.set("num", 4);
    EXPECT_EQ(obj["num"].toNumber(), 4);
    EXPECT_TRUE(obj["missing"].isUndefined());
}

TEST(ValueAccess, Calls) {
    int calls = 0;
    Value fn = Value::function([&](const rt::Args& a) {
        ++calls;
        return Value(a.size() == 2 ? a[0].toNumber() + a[1].toNumber() : -1);
    });
    EXPECT_EQ(fn.call({2, 3}).toNumber(), 5);
    EXPECT_EQ(calls, 1);
    // Calling a non-function, or a method name on undefined, gives undefined instead of failing.
    EXPECT_TRUE(Value(3).call({}).isUndefined());
    EXPECT_TRUE(Value().call("x", {}).isUndefined());

    Value arr = Value::newArray({3, 1, 2});
    // push returns the new length, 5; sort sorts in place and returns the same array.
    EXPECT_EQ(arr.call("push", {4, 5}).toNumber(), 5);
    EXPECT_EQ(arr.call("join", {"-"}).toString(), "3-1-2-4-5");
    EXPECT_TRUE(arr.call("sort", {}).strictEquals(arr));
    EXPECT_EQ(arr.toString(), "1,2,3,4,5");
    EXPECT_TRUE(arr.call("noSuchMethod", {}).isUndefined());
}

}  // namespace
