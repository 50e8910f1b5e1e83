/*
 * Tests how URLVariables turns its dynamic properties into a query string and how it decodes one
 * back, comparing ordered lists of names and values. A round trip over awkward texts checks that
 * the wire form holds only alphanumerics and "-_.~%=&". Table-driven cases fix how the decoder
 * treats plus signs, bad escapes, invalid UTF-8, duplicate names and empty pieces. A seeded fuzz
 * loop checks that every decode gives well-formed UTF-8 and non-empty names, and that re-encoding
 * and decoding again gives the same pairs. A separate UTF-8 checker backs those fuzz checks and is
 * tested on its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "runtime/net/URLVariables.h"

using namespace rt;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Flattens the properties in the order dynamicProperties() yields them, with each value converted
// to a string, so a comparison covers content and order together.
Pairs pairsOf(const URLVariables& v) {
    Pairs out;
    for (const auto& [name, value] : v.dynamicProperties()) out.emplace_back(name, value.toString());
    return out;
}

// Well-formed UTF-8, checked independently of the code under test: decode each code point, then require
// the shortest form, no surrogate and nothing past U+10FFFF.
bool isUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of continuation bytes: 0xxxxxxx none, 110xxxxx one,
        // 1110xxxx two, 11110xxx three; a stray continuation byte or 0xF8 and up gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence cut off at the end fails here; for "\xE2\x82", extra is 2 at i 0, and 2 >=
        // size 2.
        if (extra < 0 || i + extra >= s.size()) return false;
        // The mask keeps only the payload bits of the lead byte: 0x3F >> 1 = 0x1F for two bytes,
        // 0x0F for three, 0x07 for four.
        std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = cp << 6 | (d & 0x3F);
        }
        // Overlong forms fail: "\xC0\xAF" decodes to 0x2F, whose shortest form needs 0 extra bytes
        // rather than 1.
        const int shortest = cp < 0x80 ? 0 : cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
        // Also rejects UTF-16 surrogates, e.g. "\xED\xA0\x80" = 0xD800, and code points past
        // U+10FFFF, e.g. "\xF4\x90\x80\x80" = 0x110000.
        if (shortest != extra || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        i += extra + 1;
    }
    return true;
}

TEST(URLVariables, NamesAndValuesSurviveEncodeAndDecode) {
    const std::vector<std::string> texts = {
        "",         "plain",    "two words", "&", "=", "+", "%", "%41", "a=b&c=d", "100% sure + more",
        "-_.~",     "!*'();:@$,/?#[]", "Ünïcødé", "Жук", "Ωμέγα", "日本語", "😀 smile", "tab\there",
        "line\nbreak\r\n", "trailing space ", "\x7F",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        URLVariables out;
        out.set("v", Value(text));
        // Each text is also used as a name, and an empty name is swapped for "empty", because the
        // decoder drops pairs whose name is empty ("=orphan" below).
        out.set(text.empty() ? "empty" : text, Value("x"));
        const std::string wire = out.toString();
        for (const char c : wire) {
            // Space and '+' are not in the allowed set, so they must leave as percent escapes.
            const bool safe = std::isalnum(static_cast<unsigned char>(c)) || std::string("-_.~%=&").find(c) != std::string::npos;
            EXPECT_TRUE(safe) << "unescaped character " << int(c) << " in " << wire;
        }
        URLVariables back(wire);
        // Decoding the wire form must give the same names and values in the same order.
        EXPECT_EQ(pairsOf(back), pairsOf(out));
    }
}

TEST(URLVariables, EncodesInPropertyOrderWithPercentCoding) {
    URLVariables v;
    v.set("nickname", Value("Ann & Bo+"));
    v.set("score", Value(3400));
    v.set("ratio", Value(0.5));
    v.set("name", Value("é"));
    // Pairs come out in the order they were set, not sorted: space becomes %20, '&' %26, '+' %2B,
    // 'é' its two UTF-8 bytes %C3%A9, and numbers use their string form.
    EXPECT_EQ(v.toString(), "nickname=Ann%20%26%20Bo%2B&score=3400&ratio=0.5&name=%C3%A9");
    EXPECT_EQ(URLVariables().toString(), "");
}

// Only '+' in raw text turns into a space; hex is read in either case (%3d); short or non-hex
// escapes stay literal, and in "%%41" the first '%' stays while %41 becomes 'A'; bytes that are
// not valid UTF-8 become U+FFFD; %00 gives a NUL inside the value; a repeated name keeps its last
// value at its first position; a bare name gets an empty value; only the first '=' splits; empty
// pieces and empty names are skipped.
TEST(URLVariables, DecodesLenientlyAndNeverFails) {
    const std::vector<std::pair<std::string, Pairs>> cases = {
        {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"a=x+y", {{"a", "x y"}}},
        {"a=x%20y%2By", {{"a", "x y+y"}}},
        {"%61%3D=%3d", {{"a=", "="}}},
        {"a=%4", {{"a", "%4"}}},
        {"a=%", {{"a", "%"}}},
        {"a=%zz1", {{"a", "%zz1"}}},
        {"a=%%41", {{"a", "%A"}}},
        {"a=%C3%A9", {{"a", "é"}}},
        {"a=%FF&b=%C3", {{"a", "\xEF\xBF\xBD"}, {"b", "\xEF\xBF\xBD"}}},
        {"a=%00b", {{"a", std::string("\0b", 2)}}},
        {"a=1&a=2&b=3&a=4", {{"a", "4"}, {"b", "3"}}},
        {"flag", {{"flag", ""}}},
        {"a=b=c", {{"a", "b=c"}}},
        {"=orphan&&a=1&", {{"a", "1"}}},
        {"", {}},
        {"&&&", {}},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input);
        EXPECT_EQ(pairsOf(URLVariables(input)), expected);
    }
}

TEST(URLVariables, DecodeAddsToWhatIsHeldAndIsCallableByName) {
    URLVariables v("a=1&b=2");
    // decode merges into what is held: an existing name is updated in place, and a new name is
    // appended after the rest.
    v.decode("b=3&c=4");
    EXPECT_EQ(pairsOf(v), (Pairs{{"a", "1"}, {"b", "3"}, {"c", "4"}}));
    // The same encoding is reachable by name through call(), with no arguments.
    EXPECT_EQ(v.call("toString", {}).toString(), "a=1&b=3&c=4");
}

// Seeded random corpus: inputs rich in the characters the decoder treats specially, plus raw bytes. Every
// decode must finish, give valid UTF-8, and its re-encoding must decode to the same pairs.
TEST(URLVariables, FuzzedInputsDecodeSafelyAndCanonically) {
    // The fixed seed makes the corpus reproducible, so the input number in a failure message
    // points to the same input on every run.
    std::mt19937_64 rng(20240611);
    // The pool includes the first bytes of a cut-off three-byte sequence and lone invalid bytes,
    // to push the decoder into replacement.
    const std::string special = "%&=+0123456789abcdefABCDEFxyz \xC3\xA9\xFF\x80\xE2\x82";
    std::uniform_int_distribution<int> len(0, 48);
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> fromSpecial(0, special.size() - 1);
    std::size_t pairsSeen = 0;
    for (int i = 0; i < 100000; ++i) {
        std::string input;
        const int n = len(rng);
        for (int k = 0; k < n; ++k)
            input += pick(rng) < 80 ? special[fromSpecial(rng)] : static_cast<char>(byte(rng));
        URLVariables v(input);
        const Pairs got = pairsOf(v);
        pairsSeen += got.size();
        for (const auto& [name, value] : got) {
            ASSERT_TRUE(isUtf8(name)) << "input #" << i;
            ASSERT_TRUE(isUtf8(value)) << "input #" << i;
            ASSERT_FALSE(name.empty()) << "input #" << i;
        }
        // Decoding must be canonical: encoding the decoded pairs and decoding again must give
        // exactly those pairs.
        ASSERT_EQ(pairsOf(URLVariables(v.toString())), got) << "input #" << i;
    }
    // Across 100000 inputs, more than one pair per input on average must have been found.
    EXPECT_GT(pairsSeen, 100000u);  // the corpus really exercised the pair splitting
}

TEST(URLVariables, UtfCheckerOfTheseTestsTellsGoodFromBad) {
    EXPECT_TRUE(isUtf8("aé€😀"));
    // Six bad samples: overlong, surrogate, above U+10FFFF, truncated, lone continuation byte,
    // invalid lead byte.
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80", "\xFF"})
        EXPECT_FALSE(isUtf8(bad)) << bad;
}

}  // namespace
