// Dynamic values with the conversions and comparisons of an ECMAScript-style language.
// Arrays and Objects are shared references: copying a Value copies the reference.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Object;
class Array;
class Function;
class Value;

using ObjectPtr = std::shared_ptr<Object>;
using ArrayPtr = std::shared_ptr<Array>;
using FunctionPtr = std::shared_ptr<Function>;
using Args = std::vector<Value>;

class Value {
public:
    enum class Kind : std::uint8_t { Undefined, Null, Boolean, Number, String, Array, Object, Function };

    Value() = default;  // undefined
    Value(const Value&) = default;
    Value& operator=(const Value&) = default;
    // A moved-from Value is undefined, never a reference kind without its object.
    Value(Value&& o) noexcept : kind_(o.kind_), num_(o.num_), str_(std::move(o.str_)), ref_(std::move(o.ref_)) {
        o.kind_ = Kind::Undefined;
    }
    Value& operator=(Value&& o) noexcept {
        if (this != &o) {
            kind_ = o.kind_;
            num_ = o.num_;
            str_ = std::move(o.str_);
            ref_ = std::move(o.ref_);
            o.kind_ = Kind::Undefined;
        }
        return *this;
    }
    Value(std::nullptr_t) : kind_(Kind::Null) {}
    Value(bool b) : kind_(Kind::Boolean), num_(b ? 1 : 0) {}
    Value(double d) : kind_(Kind::Number), num_(d) {}
    Value(float d) : kind_(Kind::Number), num_(d) {}
    Value(int i) : kind_(Kind::Number), num_(i) {}
    Value(unsigned i) : kind_(Kind::Number), num_(i) {}
    Value(long i) : kind_(Kind::Number), num_(static_cast<double>(i)) {}
    Value(unsigned long i) : kind_(Kind::Number), num_(static_cast<double>(i)) {}
    Value(long long i) : kind_(Kind::Number), num_(static_cast<double>(i)) {}
    Value(const char* s);
    Value(std::string s) : kind_(Kind::String), str_(std::move(s)) {}
    Value(ArrayPtr a);
    Value(FunctionPtr f);
    // Any Object subclass (a display object, a plain object); an Array or Function keeps its kind.
    Value(ObjectPtr o);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> o) : Value(std::static_pointer_cast<Object>(std::move(o))) {}

    static Value undefined() { return Value(); }
    static Value null() { return Value(nullptr); }
    static Value newArray(std::initializer_list<Value> items = {});
    static Value newArray(std::vector<Value> items);
    static Value newObject();
    static Value function(std::function<Value(const Args&)> fn);

    Kind kind() const { return kind_; }
    bool isUndefined() const { return kind_ == Kind::Undefined; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNullish() const { return kind_ == Kind::Undefined || kind_ == Kind::Null; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }  // plain or display object, not Array/Function
    bool isFunction() const { return kind_ == Kind::Function; }
    bool isReference() const { return kind_ >= Kind::Array; }

    // ECMAScript conversions: Number(""), Number(undefined), String(1e21), Boolean(NaN), int(), uint().
    double toNumber() const;
    std::string toString() const;
    bool toBoolean() const;
    std::int32_t toInt() const;
    std::uint32_t toUint() const;

    // Raw access without conversion (empty/0 when the kind differs).
    double number() const { return num_; }
    const std::string& string() const { return str_; }
    ArrayPtr asArray() const;
    FunctionPtr asFunction() const;
    ObjectPtr asObject() const;  // any reference kind, as its Object base
    template <class T>
    std::shared_ptr<T> as() const { return std::dynamic_pointer_cast<T>(asObject()); }

    // Property access by name on objects and arrays ("length", indices, dynamic properties);
    // strings answer "length". Anything else reads undefined and ignores writes.
    Value get(const std::string& name) const;
    void set(const std::string& name, const Value& v) const;
    Value operator[](const std::string& name) const { return get(name); }
    Value operator[](const char* name) const { return get(name); }
    Value operator[](int index) const;
    // Calls a function value, or a named member of an object value; anything else returns undefined.
    Value call(const Args& args = {}) const;
    Value call(const std::string& member, const Args& args) const;

    bool strictEquals(const Value& o) const;
    bool looseEquals(const Value& o) const;
    bool operator==(const Value& o) const { return looseEquals(o); }
    bool operator!=(const Value& o) const { return !looseEquals(o); }

    std::string typeOf() const;  // "undefined", "object", "boolean", "number", "string", "function"

private:
    Kind kind_ = Kind::Undefined;
    double num_ = 0;
    std::string str_;
    ObjectPtr ref_;
};

// Relational comparison with the language's rules: both strings compare by UTF-16 units, otherwise both
// sides become numbers; any NaN (undefined included) makes every relation false.
bool lessThan(const Value& a, const Value& b);
bool lessEqual(const Value& a, const Value& b);
bool greaterThan(const Value& a, const Value& b);
bool greaterEqual(const Value& a, const Value& b);
// "+" of the language: string concatenation when either side is a string, otherwise numeric addition.
Value add(const Value& a, const Value& b);

// Shortest round-trip number text: "230", "-50", "0.1", "0.30000000000000004", "1e+21", "NaN", "Infinity".
std::string numberToString(double d);
// ECMAScript ToNumber on a string: trims white space, "" is 0, hex "0x1A", "Infinity"; otherwise NaN.
double stringToNumber(const std::string& s);
std::int32_t toInt32(double d);
std::uint32_t toUint32(double d);

}  // namespace rt
