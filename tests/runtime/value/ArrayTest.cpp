/*
 * Exercises rt::Array in two ways: through direct C++ calls and through Value's by-name get, set
 * and call used by scripts. The tests cover element access, splice and slice clamping, concat,
 * strict indexOf, sorting with flags and comparators, random comparators, tolerantSort and sortOn
 * over object fields. Most results are compared as comma-joined text built by str, so kinds hidden
 * by the join are checked separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "runtime/value/Array.h"

using rt::Array;
using rt::Value;

namespace {

// In this text, undefined and null both print as empty, so "a,b,," cannot tell them apart.
std::string str(const rt::ArrayPtr& a) { return a->join(","); }
rt::ArrayPtr arr(std::vector<Value> v) { return Array::make(std::move(v)); }

TEST(ArrayMethods, PushPopShiftUnshift) {
    auto a = arr({});
    // On an empty array, pop and shift give undefined. push and unshift return the new length.
    EXPECT_TRUE(a->pop().isUndefined());
    EXPECT_TRUE(a->shift().isUndefined());
    EXPECT_EQ(a->push(1), 1u);
    EXPECT_EQ(a->push("b"), 2u);
    EXPECT_EQ(a->unshift(0), 3u);
    EXPECT_EQ(str(a), "0,1,b");
    EXPECT_EQ(a->pop().toString(), "b");
    EXPECT_EQ(a->shift().toNumber(), 0);
    EXPECT_EQ(str(a), "1");
    // Writing index 3 into a one-element array grows its length to 4. Indices 1 and 2 are holes
    // that read as undefined, like any index out of range.
    a->put(3, 4);
    EXPECT_EQ(a->length(), 4u);
    EXPECT_TRUE(a->at(1).isUndefined());
    EXPECT_TRUE(a->at(99).isUndefined());
}

TEST(ArrayMethods, SpliceAndSlice) {
    struct Case {
        double start, count;
        std::vector<Value> insert;
        const char* removed;
        const char* after;
    };
    // Traced on a,b,c,d,e: start -2 counts from the end (5 - 2 = 3, "d"). A count of 1e300 is
    // clipped to the rest. Start 10 is clipped to 5, so "z" is appended. Start -10 is clipped to
    // 0. A negative count removes nothing. A NaN start is taken as 0.
    const Case cases[] = {
        {1, 2, {}, "b,c", "a,d,e"},
        {-2, 1, {}, "d", "a,b,c,e"},
        {1, 0, {"x", "y"}, "", "a,x,y,b,c,d,e"},
        {3, 1e300, {}, "d,e", "a,b,c"},
        {10, 1, {"z"}, "", "a,b,c,d,e,z"},
        {-10, 1, {}, "a", "b,c,d,e"},
        {2, -1, {}, "", "a,b,c,d,e"},
        {std::nan(""), 1, {}, "a", "b,c,d,e"},
    };
    for (const auto& c : cases) {
        auto a = arr({"a", "b", "c", "d", "e"});
        auto removed = a->splice(c.start, c.count, c.insert);
        EXPECT_EQ(str(removed), c.removed) << c.start << "," << c.count;
        EXPECT_EQ(str(a), c.after) << c.start << "," << c.count;
    }
    auto a = arr({"a", "b", "c", "d"});
    // The end index is excluded and a negative end counts from the back. A start past the end
    // gives an empty array, and slice() with no arguments gives a separate copy.
    EXPECT_EQ(str(a->slice(1, 3)), "b,c");
    EXPECT_EQ(str(a->slice(-2)), "c,d");
    EXPECT_EQ(str(a->slice(1, -1)), "b,c");
    EXPECT_EQ(str(a->slice(3, 1)), "");
    EXPECT_EQ(str(a->slice()), "a,b,c,d");
    EXPECT_NE(a->slice(), a);  // a copy
}

TEST(ArrayMethods, ConcatJoinIndexOfReverse) {
    auto inner = arr({2, 3});
    auto a = arr({1});
    // Only array arguments are spread, and only one level deep: 1, then 2 and 3, then 4, then the
    // nested [[5]] whose inner array stays one element at index 4, for 5 in all. The receiver a is
    // left unchanged.
    auto c = a->concat({Value(inner), 4, Value::newArray({Value::newArray({5})})});
    EXPECT_EQ(c->length(), 5u);  // spread one level only
    EXPECT_TRUE(c->at(4).isArray());
    EXPECT_EQ(str(a), "1");
    EXPECT_EQ(arr({1, Value(), Value(nullptr), "x"})->join(" | "), "1 |  |  | x");

    auto b = arr({1, "1", 2, 1});
    // Equality is strict: the string "1" matches index 1, not the number 1 at index 0. A fromIndex
    // of -1 means 4 - 1 = 3, and true does not match 1.
    EXPECT_EQ(b->indexOf(Value("1")), 1);  // strict: "1" is not 1
    EXPECT_EQ(b->indexOf(1, 1), 3);
    EXPECT_EQ(b->indexOf(1, -1), 3);
    EXPECT_EQ(b->indexOf(5), -1);
    EXPECT_EQ(b->lastIndexOf(1), 3);
    EXPECT_EQ(b->lastIndexOf(true), -1);
    Value nanV(std::nan(""));
    // NaN never equals itself, so indexOf cannot find it.
    EXPECT_EQ(arr({nanV})->indexOf(nanV), -1);
    b->reverse();
    EXPECT_EQ(str(b), "1,2,1,1");
}

TEST(ArrayMethods, ScriptCallsByName) {
    Value a = Value::newArray({1, 2, 3});
    // The results match the direct calls: unshift(-1, 0) gives length 5. splice(1, 2, "x") removes
    // "0,1" and leaves -1,x,2,3. reverse returns the same array object.
    EXPECT_EQ(a.call("unshift", {-1, 0}).toNumber(), 5);
    EXPECT_EQ(a.call("splice", {1, 2, "x"}).toString(), "0,1");
    EXPECT_EQ(a.toString(), "-1,x,2,3");
    EXPECT_EQ(a.call("splice", {2}).toString(), "2,3");  // no count: to the end
    EXPECT_EQ(a.call("slice", {-1}).toString(), "x");
    EXPECT_EQ(a.call("concat", {Value::newArray({7})}).toString(), "-1,x,7");
    EXPECT_EQ(a.call("indexOf", {"x"}).toNumber(), 1);
    EXPECT_EQ(a.call("pop", {}).toString(), "x");
    EXPECT_EQ(a.call("shift", {}).toNumber(), -1);
    EXPECT_EQ(a.get("length").toNumber(), 0);
    EXPECT_TRUE(a.call("reverse", {}).strictEquals(a));
}

TEST(ArrayMethods, HugeIndicesAndLengthsAreRefused) {
    Value a = Value::newArray({1});
    a.set("4000000000", 1);
    a.set("length", 1e12);
    a.set("length", -1);
    a.set("length", 2.5);
    // The huge index and the lengths 1e12, -1 and 2.5 are each refused, so the length stays 1.
    EXPECT_EQ(a.get("length").toNumber(), 1);
}

TEST(ArraySort, DefaultAndFlags) {
    struct Case {
        std::vector<Value> in;
        unsigned flags;
        const char* out;
    };
    // The default order compares text, so "100" < "9", and uppercase comes before lowercase.
    // Cyrillic follows character codes, which puts Ё and ё outside the а–я run. undefined and null
    // go last even when DESCENDING. NUMERIC puts the non-number "x" last. Case-insensitive ties
    // keep their input order.
    const Case cases[] = {
        {{10, 9, 1, 100}, 0, "1,10,100,9"},
        {{10, 9, 1, 100}, Array::NUMERIC, "1,9,10,100"},
        {{10, 9, 1, 100}, Array::NUMERIC | Array::DESCENDING, "100,10,9,1"},
        {{"b", "B", "a", "A"}, 0, "A,B,a,b"},
        {{"b", "B", "a", "A"}, Array::CASEINSENSITIVE, "a,A,b,B"},  // stable among equals
        {{"b", "a", "c"}, Array::DESCENDING, "c,b,a"},
        {{"b", Value(), "a", Value(nullptr)}, 0, "a,b,,"},
        {{Value(), "b", "a"}, Array::DESCENDING, "b,a,"},
        {{"ёж", "яблоко", "абрикос", "Ёлка"}, 0, "Ёлка,абрикос,яблоко,ёж"},
        {{"ёж", "яблоко", "абрикос", "Ёлка"}, Array::CASEINSENSITIVE, "абрикос,яблоко,ёж,Ёлка"},
        {{true, false, 3}, 0, "3,false,true"},
        {{"x", 2, 1}, Array::NUMERIC, "1,2,x"},
    };
    for (const auto& c : cases) {
        auto a = arr(c.in);
        Value r = a->sort(c.flags);
        EXPECT_EQ(str(a), c.out) << "flags " << c.flags;
        // sort returns the array itself rather than a copy.
        EXPECT_TRUE(r.strictEquals(Value(a)));
    }
    // The first value sorted (undefined) prints as "" inside the join; the kinds are kept.
    auto u = arr({Value(), 1});
    u->sort();
    // The sorted undefined stays an undefined value at the end; it is not turned into empty text.
    EXPECT_TRUE(u->at(1).isUndefined());
}

TEST(ArraySort, UniqueAndIndexed) {
    auto a = arr({3, 1, 3});
    // With UNIQUESORT, a duplicate 3 makes sort return 0 and leave the array as it was. Without
    // duplicates it sorts and returns the array.
    EXPECT_TRUE(a->sort(Array::UNIQUESORT | Array::NUMERIC).strictEquals(Value(0)));
    EXPECT_EQ(str(a), "3,1,3");  // unchanged

    auto b = arr({3, 1, 2});
    EXPECT_TRUE(b->sort(Array::UNIQUESORT | Array::NUMERIC).isArray());
    EXPECT_EQ(str(b), "1,2,3");

    auto c = arr({"c", "a", "b"});
    Value idx = c->sort(Array::RETURNINDEXEDARRAY);
    // Indices in sorted order: a is at 1, b at 2 and c at 0. The array itself is not reordered.
    EXPECT_EQ(idx.toString(), "1,2,0");
    EXPECT_EQ(str(c), "c,a,b");  // unchanged
}

TEST(ArraySort, Comparators) {
    auto a = arr({5, 1, 4, 2, 3});
    a->sort([](const Value& x, const Value& y) { return x.toNumber() - y.toNumber(); });
    EXPECT_EQ(str(a), "1,2,3,4,5");
    // DESCENDING reverses the order a comparator gives.
    a->sort([](const Value& x, const Value& y) { return x.toNumber() - y.toNumber(); }, Array::DESCENDING);
    EXPECT_EQ(str(a), "5,4,3,2,1");

    Value fn = Value::function([](const rt::Args& args) { return Value(args[1].toNumber() - args[0].toNumber()); });
    a->sort(fn);
    EXPECT_EQ(str(a), "5,4,3,2,1");
    Value(a).call("sort", {Value::function([](const rt::Args& args) {
        return Value(args[0].toNumber() - args[1].toNumber());
    })});
    EXPECT_EQ(str(a), "1,2,3,4,5");
    a->sort(Value(Array::DESCENDING | Array::NUMERIC));  // a Number argument is taken as flags
    EXPECT_EQ(str(a), "5,4,3,2,1");

    // A comparator that empties and refills the array while sorting must not disturb the sort.
    auto b = arr({3, 1, 2});
    // The comparator empties and refills the array on every call, yet the test expects the final
    // contents to be exactly 1,2,3.
    b->sort([&](const Value& x, const Value& y) {
        b->items().clear();
        b->push(99);
        return x.toNumber() - y.toNumber();
    });
    EXPECT_EQ(str(b), "1,2,3");
}

TEST(ArraySort, RandomComparatorAlwaysGivesAPermutation) {
    // Games shuffle with comparators that answer at random. 10,000 shuffles of varied sizes:
    // every result must hold exactly the original elements (the sanitizer build catches stray reads).
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> answer(-1, 1);
    for (int round = 0; round < 10000; ++round) {
        // Sizes cycle from 0 to 36. The seen counts check that each original number ends up
        // exactly once.
        std::size_t n = static_cast<std::size_t>(round % 37);
        std::vector<Value> items;
        for (std::size_t i = 0; i < n; ++i) items.emplace_back(static_cast<double>(i));
        auto a = arr(items);
        a->sort([&](const Value&, const Value&) { return static_cast<double>(answer(rng)); });
        ASSERT_EQ(a->length(), n);
        std::vector<int> seen(n, 0);
        for (const Value& v : a->items()) {
            ASSERT_TRUE(v.isNumber());
            auto k = static_cast<std::size_t>(v.toNumber());
            ASSERT_LT(k, n);
            ++seen[k];
        }
        ASSERT_TRUE(std::all_of(seen.begin(), seen.end(), [](int s) { return s == 1; })) << "round " << round;
    }
}

TEST(ArraySort, TolerantSortWithInconsistentLess) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<Value> v;
        for (int i = 0; i < 50; ++i) v.emplace_back(i);
        // Answers "less" both ways round, and sometimes for an element against itself.
        rt::tolerantSort(v, [&](const Value&, const Value&) { return rng() % 2 == 0; });
        std::vector<double> got;
        for (const Value& x : v) got.push_back(x.toNumber());
        std::sort(got.begin(), got.end());
        for (int i = 0; i < 50; ++i) ASSERT_EQ(got[static_cast<std::size_t>(i)], i);
    }
    std::vector<Value> v{3, 1, 2};
    rt::tolerantSort(v, [](const Value& a, const Value& b) { return a.toNumber() < b.toNumber(); });
    EXPECT_EQ(v[0].toNumber(), 1);
    EXPECT_EQ(v[2].toNumber(), 3);
}

TEST(ArraySort, RandomShufflesMoveElementsAround) {
    // A shuffle by random comparator is the point of tolerating one: each element must be able to end
    // up first.
    std::mt19937 rng(99);
    // Over 4000 shuffles of 8 elements, an even spread gives 500 first places each. The test
    // demands more than 200 for every element.
    std::vector<int> firstCounts(8, 0);
    for (int round = 0; round < 4000; ++round) {
        auto a = arr({0, 1, 2, 3, 4, 5, 6, 7});
        a->sort([&](const Value&, const Value&) { return rng() % 2 ? 1.0 : -1.0; });
        ++firstCounts[static_cast<std::size_t>(a->at(0).toNumber())];
    }
    for (int c : firstCounts) EXPECT_GT(c, 200);
}

Value row(const char* name, double score, double level) {
    Value o = Value::newObject();
    o.set("name", name);
    o.set("score", score);
    o.set("level", level);
    return o;
}

std::string names(const rt::ArrayPtr& a) {
    std::string s;
    for (const Value& v : a->items()) s += (s.empty() ? "" : ",") + v.get("name").toString();
    return s;
}

TEST(ArraySort, SortOn) {
    auto make = [] { return arr({row("cat", 10, 2), row("Ann", 9, 1), row("bob", 100, 2), row("dan", 9, 2)}); };
    auto a = make();
    a->sortOn("name");
    EXPECT_EQ(names(a), "Ann,bob,cat,dan");
    // As text, "10" < "100" < "9". Ann comes before dan, both with 9, because sortOn keeps the
    // prior name order for ties.
    a->sortOn("score");  // by text: "10" < "100" < "9"
    EXPECT_EQ(names(a), "cat,bob,Ann,dan");
    a->sortOn("score", Array::NUMERIC | Array::DESCENDING);
    EXPECT_EQ(names(a), "bob,cat,Ann,dan");
    a = make();
    // One flag for two fields: score still compares numerically. As text, dan's 9 would come after
    // bob's 100, but here it comes before.
    a->sortOn({"level", "score"}, {Array::NUMERIC});
    EXPECT_EQ(names(a), "Ann,dan,cat,bob");
    a = make();
    a->sortOn({"level", "name"}, {Array::NUMERIC | Array::DESCENDING, Array::CASEINSENSITIVE});
    // Level 2 comes first, its names in case-insensitive order, then Ann at level 1.
    EXPECT_EQ(names(a), "bob,cat,dan,Ann");
    a = make();
    EXPECT_TRUE(a->sortOn("level", Array::UNIQUESORT).strictEquals(Value(0)));
    EXPECT_EQ(names(a), "cat,Ann,bob,dan");
    // Numeric score over cat(10), Ann(9), bob(100), dan(9) gives indices 1, 3, 0, 2. Ties keep
    // their order.
    EXPECT_EQ(a->sortOn("score", Array::NUMERIC | Array::RETURNINDEXEDARRAY).toString(), "1,3,0,2");
    EXPECT_EQ(names(a), "cat,Ann,bob,dan");

    Value v(make());
    // Field names and flags passed as script arrays: a numeric level, then default text order for
    // names.
    v.call("sortOn", {Value::newArray({"level", "name"}), Value::newArray({Array::NUMERIC, 0})});
    EXPECT_EQ(names(v.asArray()), "Ann,bob,cat,dan");

    // Elements without the field (and non-objects) sort as undefined: last.
    auto m = arr({row("x", 1, 1), Value(3), Value::newObject(), row("a", 2, 2)});
    m->sortOn("name");
    EXPECT_EQ(m->at(0).get("name").toString(), "a");
    EXPECT_EQ(m->at(1).get("name").toString(), "x");
}

}  // namespace
