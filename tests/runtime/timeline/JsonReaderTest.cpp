// The document's JSON reader accepts exactly what a standard JSON parser accepts, reads strings and
// numbers to the same values, and survives hostile input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/timeline/JsonReader.h"

namespace rt {
namespace {

// Returns true only when a single whole value is followed by the end of the text. Any
// JsonSyntaxError counts as refusal, which lines the result up with nlohmann::json::accept.
bool readerAccepts(const std::string& text) {
    try {
        JsonReader r(text);
        r.skipValue();
        r.expectEnd();
        return true;
    } catch (const JsonSyntaxError&) {
        return false;
    }
}

TEST(JsonReader, AcceptsWhatAStandardParserAccepts) {
    const std::vector<std::string> texts = {
        "{}", "[]", "[[]]", " {\"a\": [1, -2.5e3, 0.0, true, false, null, \"x\"]} ", "\"\\u00e9\\n\\t\\\\\\/\"",
        "\"\\ud83d\\ude00\"", "\"caf\xc3\xa9\"", "\"\xf0\x9f\x98\x80\"", "-0", "1E+2", "1e-2", "123456789012345678901234567890",
        // Refused ones.
        "", " ", "{", "}", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{a: 1}", "{'a': 1}", "[1 2]", "01", "-", "1.", ".5", "1e",
        "+1", "NaN", "Infinity", "tru", "nul", "[true false]", "\"unclosed", "\"bad \\x escape\"", "\"\\u12\"",
        "\"\\ud83d\"", "\"\\ude00\"", "\"\\ud83d\\u0041\"", "\"tab\there\"", "\"\xc3\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"", "\"\xff\"", "// note\n{}", "{} {}", "[1]x", "{\"a\":1}}", "[\"a\",,\"b\"]", "{\"a\"::1}",
        "[-01]", "[1.5e]", "\x01", "{\"\":0}",
    };
    // Both parsers judge every text and must agree. The list mixes accepted texts with refused
    // ones: trailing commas, leading zeros, bad literals, bad escapes, raw control characters and
    // malformed byte sequences.
    for (const std::string& text : texts)
        EXPECT_EQ(readerAccepts(text), nlohmann::json::accept(text)) << "text: " << text;
}

TEST(JsonReader, ReadsStringsAndNumbersAsAStandardParserDoes) {
    const std::vector<std::string> strings = {"\"plain\"", "\"\\u00e9t\\u00e9\"", "\"\\ud83d\\ude00 \\\"q\\\"\"",
                                              "\"a\\/b\\\\c\\b\\f\\n\\r\\t\"", "\"caf\xc3\xa9\"", "\"\""};
    for (const std::string& s : strings) {
        JsonReader r(s);
        // readString returns the decoded text, with escapes and surrogate pairs combined, and it
        // must equal what nlohmann yields.
        EXPECT_EQ(r.readString(), nlohmann::json::parse(s).get<std::string>()) << s;
    }
    const std::vector<std::string> numbers = {"0",      "-0.5",     "12",    "3.14159", "1e300",
                                              "-2.5E-3", "0.1",     "9007199254740993", "1e-400", "4.9e-324",
                                              "123456789012345678901234567890"};
    for (const std::string& n : numbers) {
        JsonReader r(n);
        double got = r.readNumber();
        double want = nlohmann::json::parse(n).get<double>();
        // The comparison is exact, with no tolerance, so very large, very small and long-digit
        // numbers must round to the same double as nlohmann gives.
        EXPECT_EQ(got, want) << n;
    }
    // Past the largest double: infinite (the document then refuses it as not finite, where a tree parser
    // refuses the text).
    for (const char* n : {"1e400", "-1e400"}) {
        JsonReader r(n);
        EXPECT_TRUE(std::isinf(r.readNumber())) << n;
    }
}

TEST(JsonReader, WalksObjectsAndArraysAndSaysWhereTheTextIsWrong) {
    std::string text = "{\"a\": [1, {\"b\": \"c\"}], \"k\\u0065y\": true}";
    JsonReader r(text);
    r.enterObject();
    std::string_view key;
    // nextKey fills key and returns true while keys remain, and false once the object closes. Each
    // key's value must be read or skipped before the next call.
    ASSERT_TRUE(r.nextKey(key));
    EXPECT_EQ(key, "a");
    r.skipValue();
    ASSERT_TRUE(r.nextKey(key));
    EXPECT_EQ(key, "key") << "escapes in a key are decoded";
    EXPECT_TRUE(r.readBoolean());
    EXPECT_FALSE(r.nextKey(key));
    r.expectEnd();

    std::string bad = "{\n  \"a\": 1,\n  \"b\": [1, 2,]\n}";
    try {
        JsonReader br(bad);
        br.skipValue();
        FAIL() << "accepted";
    } catch (const JsonSyntaxError& e) {
        EXPECT_EQ(JsonReader::where(bad, e.at), "line 3, column 14") << "at the ']'";
    }
}

// Skimming checks only the outline (closed strings, matching brackets) and stops where skipping stops.
TEST(JsonReader, SkimmingFollowsTheOutlineOnly) {
    struct Case {
        std::string text;
        bool outlineOk;
    } cases[] = {
        {R"({"a": [1, {"b": "}]\"["}], "c": 2} tail)", true},
        {R"([1, 2,] tail)", true},  // not JSON, but its outline is whole: found when it is read
        {R"({"a": 1 "b": 2} tail)", true},
        {R"({"a": [1, 2}})", false},
        {R"({"a": "open})", false},
        {R"({"a": [1, 2])", false},
        {R"("plain" tail)", true},
    };
    for (const Case& c : cases) {
        JsonReader r(c.text);
        bool ok = true;
        try {
            r.skimValue();
        } catch (const JsonSyntaxError&) {
            ok = false;
        }
        EXPECT_EQ(ok, c.outlineOk) << c.text;
        if (ok) {
            // After a successful skim, position() is just past the value, so the rest of the text
            // is exactly " tail".
            EXPECT_EQ(c.text.substr(r.position()), " tail") << c.text;
        }
    }
}

TEST(JsonReader, DeepNestingIsSkippedWithoutExhaustingTheStack) {
    // The text nests 200000 arrays. Removing one closing bracket leaves the outermost array open,
    // which must be refused.
    std::string deep(200000, '[');
    deep += std::string(200000, ']');
    EXPECT_TRUE(readerAccepts(deep));
    JsonReader skim(deep);
    EXPECT_NO_THROW(skim.skimValue());
    deep.pop_back();
    EXPECT_FALSE(readerAccepts(deep));
}

}  // namespace
}  // namespace rt
