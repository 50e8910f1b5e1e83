// The base of every script-visible object: plain objects, arrays, functions, dispatchers and display objects.
// It carries dynamic properties (`num`, `letter`, `correct` on any clip), fields a class exposes to scripts
// by a one-line registration, and members other code calls by name (a missing member does nothing).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/value/Value.h"

namespace rt {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Property protocol. Subclasses override to answer built-in properties (x, alpha, text, length...)
    // and fall back to Object's version for exposed fields and dynamic properties.
    virtual Value get(const std::string& name) const;
    virtual void set(const std::string& name, const Value& v);
    virtual bool has(const std::string& name) const;
    virtual bool remove(const std::string& name);  // `delete obj.name`
    // Calls an exposed member; a member the object does not have returns undefined and does nothing.
    virtual Value call(const std::string& name, const Args& args);
    bool hasMethod(const std::string& name) const;

    // Dynamic properties in insertion order (for..in over a plain object, JSON of a store).
    const std::vector<std::pair<std::string, Value>>& dynamicProperties() const { return props_; }
    std::vector<std::string> keys() const;

    // Registration used by classes: `expose("score", score);` binds a field, `method("playSound", ...)`
    // binds a member callable by name. Exposed names take precedence over dynamic properties.
    void exposeGetSet(const std::string& name, std::function<Value()> get, std::function<void(const Value&)> set);
    template <class T>
    void expose(const std::string& name, T& field);
    void method(const std::string& name, std::function<Value(const Args&)> fn);
    std::vector<std::string> exposedNames() const;

    // True while this object is alive; lets holders of a plain pointer check liveness (listeners, tweens).
    std::weak_ptr<void> lifeToken() const { return life_; }
    // A strong reference when the object is owned by a shared_ptr, else null.
    ObjectPtr self() { return weak_from_this().lock(); }

    virtual std::string className() const { return "Object"; }

private:
    struct Accessor {
        std::function<Value()> get;
        std::function<void(const Value&)> set;
    };
    std::size_t findProp(const std::string& name) const;  // index in props_, or props_.size()
    void reindex();

    std::vector<std::pair<std::string, Value>> props_;
    // Name -> position in props_, built once an object has many properties (word tables used as maps).
    std::unique_ptr<std::unordered_map<std::string, std::size_t>> index_;
    std::unique_ptr<std::unordered_map<std::string, Accessor>> fields_;
    std::unique_ptr<std::unordered_map<std::string, std::function<Value(const Args&)>>> methods_;
    std::shared_ptr<int> life_;
};

// Conversion helpers used by expose<T>.
template <class T>
struct ValueTraits;
template <>
struct ValueTraits<Value> {
    static Value to(const Value& v) { return v; }
    static Value from(const Value& v) { return v; }
};
template <>
struct ValueTraits<double> {
    static Value to(double v) { return Value(v); }
    static double from(const Value& v) { return v.toNumber(); }
};
template <>
struct ValueTraits<int> {
    static Value to(int v) { return Value(v); }
    static int from(const Value& v) { return v.toInt(); }
};
template <>
struct ValueTraits<unsigned> {
    static Value to(unsigned v) { return Value(v); }
    static unsigned from(const Value& v) { return v.toUint(); }
};
template <>
struct ValueTraits<bool> {
    static Value to(bool v) { return Value(v); }
    static bool from(const Value& v) { return v.toBoolean(); }
};
template <>
struct ValueTraits<std::string> {
    static Value to(const std::string& v) { return Value(v); }
    static std::string from(const Value& v) { return v.toString(); }
};
template <class T>
struct ValueTraits<std::shared_ptr<T>> {
    static Value to(const std::shared_ptr<T>& v) { return v ? Value(v) : Value(nullptr); }
    static std::shared_ptr<T> from(const Value& v) { return v.as<T>(); }
};

template <class T>
void Object::expose(const std::string& name, T& field) {
    exposeGetSet(
        name, [&field]() { return ValueTraits<T>::to(field); },
        [&field](const Value& v) { field = ValueTraits<T>::from(v); });
}

// A plain script function.
class Function : public Object {
public:
    explicit Function(std::function<Value(const Args&)> fn) : fn_(std::move(fn)) {}
    Value invoke(const Args& args) const { return fn_ ? fn_(args) : Value(); }
    std::string className() const override { return "Function"; }

private:
    std::function<Value(const Args&)> fn_;
};

}  // namespace rt
