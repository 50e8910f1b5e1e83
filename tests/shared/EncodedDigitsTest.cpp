/*
 * Checks a number holder that keeps each character of its number's text in its own link, stored as
 * fragment XOR a whole-number 31-bit key. `chain` follows `sibling()` to collect the links in
 * order, and `expectEncoded` checks that each link decodes to its character. The tests cover round
 * trips, a new holder, counting across zero (which changes the link count), key redrawing on
 * writes and on `reencode`, NaN and infinities, and access by name through `rt::Value`.
 */
#include "shared/numbers/EncodedDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/value/Value.h"

namespace {

using lark::EncodedDigits;

// The holder itself is the first link, so the result has at least one entry; the walk stops at the
// first null sibling.
std::vector<const EncodedDigits*> chain(const EncodedDigits& d) {
    std::vector<const EncodedDigits*> links;
    for (const EncodedDigits* p = &d; p; p = p->sibling()) links.push_back(p);
    return links;
}

// Every link holds its character only as fragment XOR key, and the key is a 31-bit whole number.
void expectEncoded(const EncodedDigits& d, const std::string& text) {
    auto links = chain(d);
    ASSERT_EQ(links.size(), text.size());
    for (std::size_t i = 0; i < links.size(); ++i) {
        // The cast is only meaningful because the next two checks require the key to be whole and
        // within 31 bits.
        auto key = static_cast<std::uint32_t>(links[i]->encoder());
        auto frag = static_cast<std::uint32_t>(links[i]->fragment());
        EXPECT_EQ(links[i]->encoder(), std::floor(links[i]->encoder()));
        EXPECT_LE(key, 0x7fffffffu);
        // For example, '1' is byte 49, so a link holding it must satisfy fragment ^ key == 49.
        EXPECT_EQ(frag ^ key, static_cast<unsigned char>(text[i])) << "link " << i;
    }
}

TEST(EncodedDigits, StoresAndReadsBackExactly) {
    struct Case {
        double number;
        std::string text;
    };
    // The literal 9007199254740993.0 cannot be held exactly and rounds to 2^53, hence the text
    // "9007199254740992"; 1e21 reads back in exponent form, "1e+21".
    const std::vector<Case> cases = {
        {0, "0"},         {120, "120"},           {-1, "-1"},          {2.5, "2.5"},
        {-2500, "-2500"}, {180, "180"},           {1e21, "1e+21"},     {0.1, "0.1"},
        {-0.0, "0"},      {9007199254740993.0, "9007199254740992"},
    };
    for (const auto& c : cases) {
        EncodedDigits d(c.number);
        EXPECT_EQ(d.toString(), c.text);
        expectEncoded(d, c.text);
        // Plain equality cannot tell -0.0 from 0.0, so the next line checks the sign bit
        // separately.
        EXPECT_EQ(d.value(), c.number == 0 ? 0.0 : c.number) << c.text;
        EXPECT_FALSE(std::signbit(d.value()) && c.number == 0) << "-0 reads back as 0";
    }
}

TEST(EncodedDigits, NewHolderHoldsZero) {
    EncodedDigits d;
    EXPECT_EQ(d.toString(), "0");
    EXPECT_EQ(d.value(), 0);
    EXPECT_EQ(chain(d).size(), 1u);
}

TEST(EncodedDigits, CountsUpAndDownAcrossZero) {
    EncodedDigits d(120);
    // Adding -121 to 120 gives -1, whose text "-1" needs two links instead of three.
    EXPECT_EQ(chain(d).size(), 3u);
    d.addValue(-121);
    EXPECT_EQ(d.value(), -1);
    EXPECT_EQ(d.toString(), "-1");
    EXPECT_EQ(chain(d).size(), 2u);
    // A clock counting down a second at a time, then a score counting up.
    EncodedDigits clock(3);
    std::vector<double> seen;
    for (int i = 0; i < 5; ++i) {
        clock.addValue(-1);
        seen.push_back(clock.value());
    }
    EXPECT_EQ(seen, (std::vector<double>{2, 1, 0, -1, -2}));
    EncodedDigits score(0);
    for (int i = 0; i < 100; ++i) score.addValue(37);
    EXPECT_EQ(score.value(), 3700);
}

TEST(EncodedDigits, EveryWriteDrawsFreshKeysForTheWholeChain) {
    EncodedDigits d(98765);
    std::vector<double> keys;
    for (auto* link : chain(d)) keys.push_back(link->encoder());
    d.setValue(98765);
    auto links = chain(d);
    EXPECT_EQ(d.toString(), "98765");
    int changed = 0;
    for (std::size_t i = 0; i < links.size(); ++i) changed += links[i]->encoder() != keys[i];
    // The value is unchanged, yet all five links of "98765" get new keys.
    EXPECT_EQ(changed, 5);  // a repeat draw of a 31-bit key is a one-in-two-billion event

    double before = d.encoder();
    const EncodedDigits* second = d.sibling();
    double secondKey = second->encoder();
    // Unlike `setValue`, `reencode` redraws only the holder's own key, and the text still decodes.
    d.reencode();
    EXPECT_NE(d.encoder(), before);
    EXPECT_EQ(d.sibling()->encoder(), secondKey);  // re-keying touches one link only
    EXPECT_EQ(d.toString(), "98765");
}

TEST(EncodedDigits, NaNAndInfinityAreHeldAsText) {
    EncodedDigits d(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(d.toString(), "NaN");
    EXPECT_TRUE(std::isnan(d.value()));
    // The one-argument `value` overload writes; -Infinity is kept as the text "-Infinity".
    d.value(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(d.toString(), "-Infinity");
    EXPECT_EQ(d.value(), -std::numeric_limits<double>::infinity());
}

TEST(EncodedDigits, ScriptsReadAndWriteValueByName) {
    auto d = std::make_shared<EncodedDigits>(50, 0);
    rt::Value v(d);
    EXPECT_EQ(v.get("value").toNumber(), 50);
    // The string "75" is stored as the number 75.
    v.set("value", rt::Value("75"));
    EXPECT_EQ(d->value(), 75);
    // 75 + (-80) gives -5, read back by name.
    v.call("addValue", {rt::Value(-80)});
    EXPECT_EQ(v.get("value").toNumber(), -5);
    v.call("setValue", {rt::Value(12), rt::Value(0)});
    EXPECT_EQ(v.call("toString", {}).toString(), "12");
    EXPECT_TRUE(d->has("value"));
}

}  // namespace
