/*
 * Exercises the tween record layer on its own, with no stage, clock or running engine. It covers
 * how makePropertiesChain flattens chains of "base" parameter objects (single, array, nested and
 * looping), the TweenUtils object and colour helpers, how clone copies a record with and without
 * its callbacks, and the text forms used in traces. sampleRecord builds one record with most
 * fields set, and both the copy and the text tests start from it.
 */
#include "shared/tween/TweenRecord.h"

#include <gtest/gtest.h>

#include "shared/tween/PropertyRecord.h"
#include "shared/tween/SpecialProperty.h"
#include "shared/tween/SpecialPropertyModifier.h"
#include "shared/tween/SpecialPropertySplitter.h"
#include "shared/tween/TweenUtils.h"
#include "tests/shared/tween/TweenFixture.h"

namespace lark::test {
namespace {

// Dereferences asObject() directly, so it only suits values holding an object; the tests use it to
// see which keys a chained or merged result actually carries.
std::vector<std::string> keysOf(const Value& v) { return v.asObject()->keys(); }

TEST(TweenRecordChain, ParametersInheritTheirBases) {
    // Without a base the very object comes back.
    Value plain = params({{"x", 1}});
    // strictEquals compares identity, so this proves the very same object is returned rather than
    // a copy.
    EXPECT_TRUE(TweenRecord::makePropertiesChain(plain).strictEquals(plain));

    // The given object overrides its base; the result has no base and the given object is unchanged.
    Value a = params({{"time", 1}, {"alpha", 0}});
    Value p = params({{"base", a}, {"time", 2}});
    Value r = TweenRecord::makePropertiesChain(p);
    // With a base present a new object is built, and p keeps its own "base" key, as the last check
    // of this block confirms.
    EXPECT_FALSE(r.strictEquals(p));
    EXPECT_EQ(r.get("time").toNumber(), 2);
    EXPECT_EQ(r.get("alpha").toNumber(), 0);
    EXPECT_FALSE(r.asObject()->has("base"));
    EXPECT_TRUE(p.get("base").strictEquals(a));

    // A null in the given object does not cancel a key its base brings.
    Value nulled = TweenRecord::makePropertiesChain(
        params({{"base", params({{"alpha", 0}, {"x", 5}})}, {"alpha", Value::null()}}));
    EXPECT_EQ(nulled.get("alpha").toNumber(), 0);
    EXPECT_EQ(nulled.get("x").toNumber(), 5);

    // A base's own base is overridden by that base.
    Value c = params({{"base", params({{"x", 1}, {"y", 1}})}, {"y", 2}});
    // Two levels deep: y starts as 1 in c's base and c's y=2 overrides it; x starts as 1 there and
    // the outer x=3 overrides it.
    Value deep = TweenRecord::makePropertiesChain(params({{"base", c}, {"x", 3}}));
    EXPECT_EQ(deep.get("x").toNumber(), 3);
    EXPECT_EQ(deep.get("y").toNumber(), 2);
}

TEST(TweenRecordChain, ArrayBasesMergeInOrderWithoutIndexKeys) {
    // The array's entries are applied in order, so the second entry's y=2 replaces the first's
    // y=1, and z=3 comes from the given object itself.
    Value r = TweenRecord::makePropertiesChain(
        params({{"base", Value::newArray({params({{"x", 1}, {"y", 1}}), params({{"y", 2}})})}, {"z", 3}}));
    EXPECT_EQ(r.get("x").toNumber(), 1);
    EXPECT_EQ(r.get("y").toNumber(), 2);
    EXPECT_EQ(r.get("z").toNumber(), 3);
    auto keys = keysOf(r);
    // The array's index keys "0" and "1" must not leak into the merged result.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "0"), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "1"), 0);
}

TEST(TweenRecordChain, ALoopOfBasesEnds) {
    // a and b name each other as base, and later self names itself; the chain walk must stop
    // instead of recursing forever, yet still collect x, y and z.
    Value a = params({{"x", 1}});
    Value b = params({{"y", 2}, {"base", a}});
    a.set("base", b);
    Value r = TweenRecord::makePropertiesChain(params({{"base", a}, {"z", 3}}));
    EXPECT_EQ(r.get("x").toNumber(), 1);
    EXPECT_EQ(r.get("y").toNumber(), 2);
    EXPECT_EQ(r.get("z").toNumber(), 3);
    Value self = params({{"x", 1}});
    self.set("base", self);
    EXPECT_EQ(TweenRecord::makePropertiesChain(self).get("x").toNumber(), 1);
    // Shared references in a loop never free themselves.
    a.asObject()->remove("base");
    self.asObject()->remove("base");
}

TEST(TweenUtils, MapsAndColours) {
    Value o = params({{"a", 1}, {"b", 2}, {"c", 3}});
    // Three keys set and two removed leaves one, so the length counts only keys still present.
    o.asObject()->remove("a");
    o.asObject()->remove("c");
    EXPECT_EQ(TweenUtils::getObjectLength(o), 1u);
    EXPECT_EQ(TweenUtils::getObjectLength(Value::null()), 0u);

    // The null entry is skipped; the later object's undefined "b" deletes the b=2 from the first,
    // and c=3 is added after a.
    Value merged = TweenUtils::concatObjects({params({{"a", 1}, {"b", 2}}), Value::null(),
                                              params({{"b", Value()}, {"c", 3}})});
    EXPECT_EQ(keysOf(merged), (std::vector<std::string>{"a", "c"})) << "undefined removes, null adds nothing";

    // Channels come from 0xRRGGBB: for 0xFF8040 that is R 0xFF=255, G 0x80=128, B 0x40=64.
    EXPECT_EQ(TweenUtils::numberToG(0x00FF00), 255);
    // -1 wraps modulo 2^32 to 0xFFFFFFFF, whose red byte is 255.
    EXPECT_EQ(TweenUtils::numberToR(-1), 255);
    EXPECT_EQ(TweenUtils::numberToR(0xFF8040), 255);
    EXPECT_EQ(TweenUtils::numberToG(0xFF8040), 128);
    EXPECT_EQ(TweenUtils::numberToB(0xFF8040), 64);
    EXPECT_EQ(TweenUtils::numberToB(4294967296.0 + 0x12), 0x12) << "modulo 2^32";
}

std::shared_ptr<TweenRecord> sampleRecord() {
    // Per the trace text below, these arguments are the scope "target", timeStart 100,
    // timeComplete 600, useFrames false, and null transition and transitionParams.
    auto r = std::make_shared<TweenRecord>(Value("target"), 100, 600, false, Value::null(), Value::null());
    Value extra = Value::newObject();
    // "x" runs from 5 to 50 with "50" as its original complete value, a NaN array index and a
    // scratch object; "y" has a NaN start, which the text prints as "NaN".
    r->properties->emplace_back("x", std::make_shared<PropertyRecord>(5, 50, Value("50"), std::nan(""), extra));
    r->properties->emplace_back("y", std::make_shared<PropertyRecord>(std::nan(""), 7));
    r->onComplete = fn([] {});
    r->onCompleteParams = Value::newArray({1});
    r->onUpdateScope = Value::newObject();
    r->isPaused = true;
    r->timePaused = 300;
    r->hasStarted = true;
    r->skipUpdates = 2;
    return r;
}

TEST(TweenRecordCopy, CloneWithAndWithoutCallbacks) {
    auto r = sampleRecord();
    // clone(true) nulls the callback, its params and the scope, but carries over the paused,
    // started and skip state.
    auto bare = r->clone(true);
    EXPECT_TRUE(bare->onComplete.isNull());
    EXPECT_TRUE(bare->onCompleteParams.isNull());
    EXPECT_TRUE(bare->onUpdateScope.isNull());
    EXPECT_TRUE(bare->isPaused);
    EXPECT_EQ(bare->timePaused, 300);
    EXPECT_TRUE(bare->hasStarted);
    EXPECT_EQ(bare->skipUpdates, 2);
    ASSERT_EQ(bare->propertyCount(), 2u);
    EXPECT_EQ(bare->property("x")->valueStart, 5);
    EXPECT_NE(bare->property("x").get(), r->property("x").get()) << "own property records";
    EXPECT_TRUE(bare->property("x")->extra.strictEquals(r->property("x")->extra)) << "the same scratch object";

    // clone(false) keeps the callbacks, but removing x from the copy leaves the original's list
    // intact, so each record has its own property list.
    auto full = r->clone(false);
    EXPECT_TRUE(full->onComplete.strictEquals(r->onComplete));
    EXPECT_TRUE(full->onCompleteParams.strictEquals(r->onCompleteParams)) << "the same array, not a copy";
    full->removeProperty("x");
    EXPECT_TRUE(r->hasProperty("x"));
}

TEST(TweenRecordText, TracesListPropertiesAndSetFields) {
    auto r = sampleRecord();
    std::string s = r->toString();
    // rfind at position 0 is a prefix test; the onComplete function's text is not pinned, so the
    // rest is checked separately with find.
    EXPECT_EQ(s.rfind("\n[TweenRecord scope:target, properties:[name:x,valueStart:5,valueComplete:50],"
                      "[name:y,valueStart:NaN,valueComplete:7], timeStart:100, timeComplete:600, useFrames:false, "
                      "transition:null, transitionParams:null, skipUpdates:2, onComplete:",
                      0),
              0u)
        << s;
    EXPECT_NE(s.find(", onCompleteParams:1, onUpdateScope:[object Object], isPaused:true, timePaused:300, "
                     "hasStarted:true]\n"),
              std::string::npos)
        << s;
    EXPECT_EQ(s.find("onStart:"), std::string::npos) << "unset fields are left out";

    EXPECT_EQ(r->property("x")->toString(),
              "\n[PropertyRecord valueStart:5, valueComplete:50, originalValueComplete:50, arrayIndex:NaN, "
              "extra:[object Object], isSpecialProperty:false, hasModifier:false, modifierFunction:null, "
              "modifierParameters:null]\n");
    EXPECT_EQ(SpecialPropertySplitter(Value::null(), Value::newArray({1, 2})).toString(),
              "[SpecialPropertySplitter splitValues:null, parameters:1,2]");
    EXPECT_EQ(SpecialPropertyModifier(Value::null(), Value::null()).toString(),
              "[SpecialPropertyModifier modifyValues:null, getValue:null]");
    EXPECT_EQ(SpecialProperty(Value::null(), Value::null()).toString(),
              "[SpecialProperty getValue:null, setValue:null, parameters:null, preProcess:null]");
    // Passing a modifier function to the constructor is enough to turn hasModifier on.
    EXPECT_TRUE(PropertyRecord(0, 1, Value(1), 0, Value(), false, fn([] {})).hasModifier);
}

}  // namespace
}  // namespace lark::test
