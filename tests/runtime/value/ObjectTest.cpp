/*
 * Exercises rt::Object's two kinds of members: dynamic properties kept in insertion order, and
 * exposed fields, getters and methods that bind to C++ state and are looked up first. Scored binds
 * its own fields by reference, so a set through the object writes the C++ member, and a direct
 * write to the member shows in get. The tests also pin down call dispatch for methods,
 * function-valued properties and missing names, and the weak life token tied to the object's
 * shared ownership.
 */
#include <gtest/gtest.h>

#include "runtime/value/Object.h"

using rt::Value;

namespace {

// Binds score and name by reference and exposes a read-only computed "double" with no setter. It
// also exposes addPoints, which adds its first argument (via toInt), or 1 when called without
// arguments, and returns the new score.
class Scored : public rt::Object {
public:
    Scored() {
        expose("score", score);
        expose("name", name);
        exposeGetSet("double", [this] { return Value(score * 2); }, nullptr);
        method("addPoints", [this](const rt::Args& a) {
            score += a.empty() ? 1 : a[0].toInt();
            return Value(score);
        });
    }
    int score = 0;
    std::string name;
};

TEST(ObjectProperties, DynamicPropertiesKeepInsertionOrder) {
    rt::Object o;
    o.set("zeta", 1);
    o.set("alpha", 2);
    o.set("mid", 3);
    o.set("alpha", 20);  // overwriting keeps the place
    EXPECT_EQ(o.keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(o.get("alpha").toNumber(), 20);
    EXPECT_TRUE(o.remove("zeta"));
    EXPECT_FALSE(o.remove("zeta"));
    EXPECT_FALSE(o.has("zeta"));
    EXPECT_TRUE(o.get("zeta").isUndefined());
    EXPECT_EQ(o.keys(), (std::vector<std::string>{"alpha", "mid"}));
}

TEST(ObjectProperties, ManyPropertiesStayConsistentThroughRemovals) {
    // Enough names to go past the linear-scan size, then removals from the middle.
    rt::Object o;
    for (int i = 0; i < 100; ++i) o.set("w" + std::to_string(i), i);
    // Removes i = 0, 3, ..., 99, which is 34 names, leaving 66 of the 100.
    for (int i = 0; i < 100; i += 3) EXPECT_TRUE(o.remove("w" + std::to_string(i)));
    for (int i = 0; i < 100; ++i) {
        Value v = o.get("w" + std::to_string(i));
        if (i % 3 == 0)
            EXPECT_TRUE(v.isUndefined()) << i;
        else
            EXPECT_EQ(v.toNumber(), i);
    }
    // Re-adding a removed name appends it at the end, not at its old place, and brings the count
    // to 67.
    o.set("w0", "back");
    EXPECT_EQ(o.keys().back(), "w0");
    EXPECT_EQ(o.get("w0").toString(), "back");
    EXPECT_EQ(o.keys().size(), 67u);
}

TEST(ObjectProperties, ExposedFieldsTakePrecedence) {
    Scored s;
    s.set("score", "12");  // converted to the field's type
    EXPECT_EQ(s.score, 12);
    EXPECT_TRUE(s.get("score").strictEquals(Value(12)));
    // The write went to the bound int, not to a new dynamic property.
    EXPECT_TRUE(s.dynamicProperties().empty());
    s.name = "Ann";
    EXPECT_EQ(s.get("name").toString(), "Ann");
    EXPECT_EQ(s.get("double").toNumber(), 24);
    s.set("double", 1);  // read-only: ignored, never becomes a dynamic property
    EXPECT_EQ(s.get("double").toNumber(), 24);
    EXPECT_FALSE(s.remove("score"));
    EXPECT_TRUE(s.has("score"));
    // Exposed names come back sorted, not in exposure order, and the method addPoints is not among
    // them; keys() lists only dynamic properties.
    EXPECT_EQ(s.exposedNames(), (std::vector<std::string>{"double", "name", "score"}));
    EXPECT_TRUE(s.keys().empty());

    // A field exposed after a dynamic property of the same name hides that property.
    rt::Object o;
    o.set("level", 1);
    int level = 5;
    o.expose("level", level);
    EXPECT_EQ(o.get("level").toNumber(), 5);
    o.set("level", 7);
    EXPECT_EQ(level, 7);
}

TEST(ObjectCalls, MethodsPropertyFunctionsAndMissingMembers) {
    Scored s;
    EXPECT_EQ(s.call("addPoints", {5}).toNumber(), 5);
    EXPECT_TRUE(s.hasMethod("addPoints"));
    EXPECT_TRUE(s.call("notThere", {1}).isUndefined());
    EXPECT_FALSE(s.hasMethod("notThere"));
    EXPECT_TRUE(s.dynamicProperties().empty());  // a missing call leaves no trace

    int fired = 0;
    s.set("onDone", Value::function([&](const rt::Args&) {
        ++fired;
        return Value("done");
    }));
    EXPECT_EQ(s.call("onDone", {}).toString(), "done");
    EXPECT_EQ(fired, 1);
    s.set("notAFunction", 3);
    EXPECT_TRUE(s.call("notAFunction", {}).isUndefined());
}

TEST(ObjectLifetime, LifeTokenExpiresWithTheObject) {
    std::weak_ptr<void> token;
    {
        auto o = std::make_shared<rt::Object>();
        token = o->lifeToken();
        EXPECT_FALSE(token.expired());
        // self() hands back the shared_ptr that owns the object; for the stack object below it is
        // null.
        EXPECT_EQ(o->self(), o);
    }
    EXPECT_TRUE(token.expired());
    rt::Object onStack;
    EXPECT_EQ(onStack.self(), nullptr);
}

}  // namespace
