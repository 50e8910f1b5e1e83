/*
 * Implements Value, a tagged union of undefined, null, boolean, number, string and the reference
 * kinds array, function and object. It provides the language's conversions, equality, ordering and
 * addition. All reference kinds share one shared_ptr to Object and are told apart only by kind_,
 * which is set at construction; the typed accessors trust that tag. References reach numbers,
 * comparisons and + through their String form. numberToString lays out to_chars' shortest digits,
 * and stringToNumber checks the whole text before from_chars converts it.
 */
#include "runtime/value/Value.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "runtime/value/Strings.h"

namespace rt {

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The language's white space for ToNumber: ASCII blanks, NBSP, BOM, line separators and the Zs spaces.
bool isSpaceAt(const std::string& s, std::size_t i, std::size_t& len) {
    // Matches each space by its UTF-8 bytes instead of decoding. at() returns 0 past the end, so a
    // sequence cut short at the end never matches and nothing past s is read.
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
        len = 1;
        return true;
    }
    auto at = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    if (c == 0xC2 && at(i + 1) == 0xA0) {  // U+00A0
        len = 2;
        return true;
    }
    if (c == 0xE1 && at(i + 1) == 0x9A && at(i + 2) == 0x80) {  // U+1680
        len = 3;
        return true;
    }
    if (c == 0xE2 && at(i + 1) == 0x80) {  // U+2000..U+200A, U+2028, U+2029, U+202F
        unsigned d = at(i + 2);
        if ((d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF) {
            len = 3;
            return true;
        }
    }
    if (c == 0xE2 && at(i + 1) == 0x81 && at(i + 2) == 0x9F) {  // U+205F
        len = 3;
        return true;
    }
    if (c == 0xE3 && at(i + 1) == 0x80 && at(i + 2) == 0x80) {  // U+3000
        len = 3;
        return true;
    }
    if (c == 0xEF && at(i + 1) == 0xBB && at(i + 2) == 0xBF) {  // BOM
        len = 3;
        return true;
    }
    return false;
}

std::string trimSpace(const std::string& s) {
    std::size_t b = 0, len = 0;
    while (b < s.size() && isSpaceAt(s, b, len)) b += len;
    std::size_t e = s.size();
    // Trim from the end by scanning forward positions of trailing spaces.
    std::size_t lastNonSpace = b;
    for (std::size_t i = b; i < s.size();) {
        if (isSpaceAt(s, i, len)) {
            i += len;
        } else {
            // advance one UTF-8 sequence
            unsigned char c = static_cast<unsigned char>(s[i]);
            // The lead byte gives the sequence length. The min keeps a sequence cut off at the end
            // from stepping past s.size().
            std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            i = std::min(s.size(), i + n);
            lastNonSpace = i;
        }
    }
    e = lastNonSpace;
    return s.substr(b, e - b);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Arrays printing themselves must not loop forever on an array that contains itself.
thread_local std::vector<const Object*> tPrinting;

}  // namespace

// ---- construction -------------------------------------------------------------------------------

Value::Value(const char* s) {
    // A null char pointer becomes null, not an empty string.
    if (s) {
        kind_ = Kind::String;
        str_ = s;
    } else {
        kind_ = Kind::Null;
    }
}

Value::Value(ArrayPtr a) {
    if (a) {
        kind_ = Kind::Array;
        ref_ = std::move(a);
    } else {
        kind_ = Kind::Null;
    }
}

Value::Value(FunctionPtr f) {
    if (f) {
        kind_ = Kind::Function;
        ref_ = std::move(f);
    } else {
        kind_ = Kind::Null;
    }
}

// The kind comes from the dynamic type, so an Array or Function passed as an ObjectPtr keeps its
// own kind. asArray and asFunction rely on this tag for their static casts.
Value::Value(ObjectPtr o) {
    if (!o) {
        kind_ = Kind::Null;
        return;
    }
    if (dynamic_cast<Array*>(o.get())) {
        kind_ = Kind::Array;
    } else if (dynamic_cast<Function*>(o.get())) {
        kind_ = Kind::Function;
    } else {
        kind_ = Kind::Object;
    }
    ref_ = std::move(o);
}

Value Value::newArray(std::initializer_list<Value> items) { return Value(Array::make(std::vector<Value>(items))); }
Value Value::newArray(std::vector<Value> items) { return Value(Array::make(std::move(items))); }
Value Value::newObject() { return Value(std::make_shared<Object>()); }
Value Value::function(std::function<Value(const Args&)> fn) {
    return Value(std::make_shared<Function>(std::move(fn)));
}

ArrayPtr Value::asArray() const { return kind_ == Kind::Array ? std::static_pointer_cast<Array>(ref_) : nullptr; }
FunctionPtr Value::asFunction() const {
    return kind_ == Kind::Function ? std::static_pointer_cast<Function>(ref_) : nullptr;
}
ObjectPtr Value::asObject() const { return isReference() ? ref_ : nullptr; }

// ---- conversions --------------------------------------------------------------------------------

double Value::toNumber() const {
    switch (kind_) {
        case Kind::Undefined: return kNaN;
        case Kind::Null: return 0;
        case Kind::Boolean:
        case Kind::Number: return num_;
        case Kind::String: return stringToNumber(str_);
        // References convert through their String form. A plain object's "[object Object]" gives
        // NaN, and an array gives whatever its join(",") returns after parsing.
        case Kind::Array:
        case Kind::Object:
        case Kind::Function: return stringToNumber(toString());
    }
    return kNaN;
}

std::string Value::toString() const {
    switch (kind_) {
        case Kind::Undefined: return "undefined";
        case Kind::Null: return "null";
        case Kind::Boolean: return num_ != 0 ? "true" : "false";
        case Kind::Number: return numberToString(num_);
        case Kind::String: return str_;
        case Kind::Array: {
            const Object* self = ref_.get();
            for (const Object* p : tPrinting)
                if (p == self) return "";
            tPrinting.push_back(self);
            std::string s;
            try {
                s = static_cast<const Array*>(self)->join(",");
            } catch (...) {
                // The entry is popped on an exception too, so a throwing element does not leave
                // this array marked and printing as empty later.
                tPrinting.pop_back();
                throw;
            }
            tPrinting.pop_back();
            return s;
        }
        case Kind::Function: return "function Function() {}";
        // The name comes from the virtual className, so a subclass prints its own name.
        case Kind::Object: return "[object " + ref_->className() + "]";
    }
    return "";
}

bool Value::toBoolean() const {
    switch (kind_) {
        case Kind::Undefined:
        case Kind::Null: return false;
        case Kind::Boolean: return num_ != 0;
        // NaN and both zeros are false; every other number is true.
        case Kind::Number: return !(num_ == 0 || std::isnan(num_));
        case Kind::String: return !str_.empty();
        default: return true;
    }
}

std::int32_t Value::toInt() const { return toInt32(toNumber()); }
std::uint32_t Value::toUint() const { return toUint32(toNumber()); }

std::string Value::typeOf() const {
    switch (kind_) {
        case Kind::Undefined: return "undefined";
        case Kind::Boolean: return "boolean";
        case Kind::Number: return "number";
        case Kind::String: return "string";
        case Kind::Function: return "function";
        default: return "object";
    }
}

// ---- properties and calls -----------------------------------------------------------------------

Value Value::get(const std::string& name) const {
    if (isReference()) return ref_->get(name);
    // Primitives have no properties except a string's length, which str::length counts in UTF-16
    // units.
    if (kind_ == Kind::String && name == "length") return Value(str::length(str_));
    return Value();
}

void Value::set(const std::string& name, const Value& v) const {
    // Setting a property on a primitive is silently ignored.
    if (isReference()) ref_->set(name, v);
}

Value Value::operator[](int index) const {
    // Non-arrays and negative indexes give undefined. Other indexes are passed on to Array::at.
    if (kind_ != Kind::Array || index < 0) return Value();
    return static_cast<const Array*>(ref_.get())->at(static_cast<std::size_t>(index));
}

Value Value::call(const Args& args) const {
    if (kind_ != Kind::Function) return Value();
    // Keep the function alive while it runs, even if it clears the field that held it.
    FunctionPtr f = std::static_pointer_cast<Function>(ref_);
    return f->invoke(args);
}

Value Value::call(const std::string& member, const Args& args) const {
    if (!isReference()) return Value();
    // The local copy keeps the object alive during its own call, as in the function overload
    // above.
    ObjectPtr o = ref_;
    return o->call(member, args);
}

// ---- equality and comparison --------------------------------------------------------------------

bool Value::strictEquals(const Value& o) const {
    // Different kinds are never strictly equal, so 1 and "1" differ. NaN is unequal to itself
    // through ==, and references compare by identity.
    if (kind_ != o.kind_) return false;
    switch (kind_) {
        case Kind::Undefined:
        case Kind::Null: return true;
        case Kind::Boolean:
        case Kind::Number: return num_ == o.num_;
        case Kind::String: return str_ == o.str_;
        default: return ref_ == o.ref_;
    }
}

bool Value::looseEquals(const Value& o) const {
    // Booleans become numbers first. Example: true == "1" becomes 1 == "1", then 1 ==
    // stringToNumber("1"), which is true.
    if (kind_ == o.kind_) return strictEquals(o);
    // undefined and null are loosely equal to each other and to nothing else.
    if (isNullish() || o.isNullish()) return isNullish() && o.isNullish();
    if (kind_ == Kind::Boolean) return Value(num_).looseEquals(o);
    if (o.kind_ == Kind::Boolean) return looseEquals(Value(o.num_));
    if (kind_ == Kind::Number && o.kind_ == Kind::String) return num_ == stringToNumber(o.str_);
    if (kind_ == Kind::String && o.kind_ == Kind::Number) return stringToNumber(str_) == o.num_;
    // A reference against a primitive compares the reference's primitive (String) form.
    if (isReference() && !o.isReference()) return Value(toString()).looseEquals(o);
    if (!isReference() && o.isReference()) return looseEquals(Value(o.toString()));
    return false;  // two references of different kinds are never the same object
}

namespace {

Value toPrimitive(const Value& v) { return v.isReference() ? Value(v.toString()) : v; }

// -1 less, 0 equal, 1 greater, 2 unordered (NaN involved).
int compareValues(const Value& a, const Value& b) {
    // Two strings compare by UTF-16 units, so "10" < "9". Otherwise both sides become numbers, and
    // any NaN gives 2, which makes all four comparison operators false.
    Value pa = toPrimitive(a), pb = toPrimitive(b);
    if (pa.isString() && pb.isString()) {
        int c = str::compareUnits(pa.string(), pb.string());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    double x = pa.toNumber(), y = pb.toNumber();
    if (std::isnan(x) || std::isnan(y)) return 2;
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

bool lessThan(const Value& a, const Value& b) { return compareValues(a, b) == -1; }
bool lessEqual(const Value& a, const Value& b) {
    int c = compareValues(a, b);
    return c == -1 || c == 0;
}
bool greaterThan(const Value& a, const Value& b) { return compareValues(a, b) == 1; }
bool greaterEqual(const Value& a, const Value& b) {
    int c = compareValues(a, b);
    return c == 1 || c == 0;
}

Value add(const Value& a, const Value& b) {
    Value pa = toPrimitive(a), pb = toPrimitive(b);
    // + concatenates when either primitive is a string, so 1 + "2" is "12". A reference operand
    // becomes its String form first.
    if (pa.isString() || pb.isString()) return Value(pa.toString() + pb.toString());
    return Value(pa.toNumber() + pb.toNumber());
}

// ---- numbers ------------------------------------------------------------------------------------

std::string numberToString(double d) {
    if (std::isnan(d)) return "NaN";
    if (d == 0) return "0";  // -0 too
    if (std::isinf(d)) return d < 0 ? "-Infinity" : "Infinity";
    std::string sign;
    if (d < 0) {
        sign = "-";
        d = -d;
    }
    // Shortest round-trip digits in scientific form, then laid out as the language does.
    char buf[64];
    // Example: 123.45 gives "1.2345e+02", so digits is "12345", k = 5, n = 3, and the second
    // branch prints "123.45".
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string sci(buf, r.ptr);
    std::size_t epos = sci.find('e');
    std::string mant = sci.substr(0, epos);
    int exp10 = std::atoi(sci.c_str() + epos + 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int k = static_cast<int>(digits.size());
    int n = exp10 + 1;  // value = 0.digits * 10^n
    std::string out;
    // Integers up to 21 digits print in full, other values with 0 < n <= 21 get a decimal point,
    // and values from 1e-6 print as 0.000... Everything else uses exponent form, so 1e21 prints
    // "1e+21" and 1e-7 prints "1e-7".
    if (k <= n && n <= 21) {
        out = digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        int e = n - 1;
        std::string es = (e < 0 ? "-" : "+") + std::to_string(e < 0 ? -e : e);
        if (k == 1)
            out = digits + "e" + es;
        else
            out = digits.substr(0, 1) + "." + digits.substr(1) + "e" + es;
    }
    return sign + out;
}

double stringToNumber(const std::string& input) {
    std::string s = trimSpace(input);
    // Empty or all-space text converts to 0.
    if (s.empty()) return 0;
    // Hex is accepted only without a sign: "0x1A" gives 26. "-0x1A" and a bare "0x" fall through
    // to the decimal grammar and give NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double v = 0;
        for (std::size_t i = 2; i < s.size(); ++i) {
            int h = hexDigit(s[i]);
            if (h < 0) return kNaN;
            v = v * 16 + h;
        }
        return v;
    }
    std::size_t i = 0;
    bool neg = false;
    if (s[i] == '+' || s[i] == '-') {
        neg = s[i] == '-';
        ++i;
    }
    // "Infinity" must be the whole remaining text after the sign, unlike parseFloat, which accepts
    // it as a prefix.
    if (s.compare(i, std::string::npos, "Infinity") == 0)
        return neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // StrDecimalLiteral: digits [. digits] [e[+-]digits], with at least one digit in the mantissa.
    std::size_t start = i;
    std::size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++intDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return kNaN;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return kNaN;
    }
    // Any leftover character makes the whole string NaN, so "12px" is NaN here while parseFloat
    // reads 12.
    if (i != s.size()) return kNaN;
    double v = 0;
    // Conversion starts after the sign, and the sign is applied at the end.
    auto r = std::from_chars(s.data() + start, s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves v alone on overflow/underflow: decide by the exponent's sign.
        std::size_t e = s.find_first_of("eE", start);
        // A '-' anywhere after the e marks a negative exponent, so "1e-400" becomes 0 and "1e400"
        // becomes Infinity.
        bool tiny = e != std::string::npos && s.find('-', e) != std::string::npos;
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (r.ec != std::errc()) {
        return kNaN;
    }
    return neg ? -v : v;
}

std::int32_t toInt32(double d) { return static_cast<std::int32_t>(toUint32(d)); }

std::uint32_t toUint32(double d) {
    // NaN and infinities give 0. Otherwise the integer part is taken modulo 2^32 into [0, 2^32),
    // so -1 gives 4294967295, which toInt32 turns back into -1.
    if (std::isnan(d) || std::isinf(d)) return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

}  // namespace rt
