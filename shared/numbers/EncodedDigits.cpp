/*
 * Keeps a number as the text rt::numberToString gives, one character per link of a chain, each
 * XORed with that link's own key. setValue writes the link at position and builds a fresh sibling
 * for every later character, so "12.5" takes four links. toString XORs each fragment with its key
 * along the chain, and value parses the result. get, set, has and call route "value" and the
 * method names here and pass every other name to rt::Object.
 */
#include "shared/numbers/EncodedDigits.h"

#include <cstdint>
#include <limits>
#include <random>

#include "runtime/value/Value.h"

namespace lark {

namespace {

// Keys come from a generator of their own so that writing a counter never shifts the sequence of
// Math.random that a seeded run replays.
double drawKey() {
    thread_local std::mt19937 gen{std::random_device{}()};
    // Masked to 31 bits, the field width bits() reads back.
    return static_cast<double>(gen() & 0x7fffffffu);
}

std::uint32_t bits(double d) { return static_cast<std::uint32_t>(d); }  // fields hold 31-bit whole numbers

}  // namespace

EncodedDigits::EncodedDigits(double number, unsigned position) {
    Encoder = 0;
    setValue(number, position);
}

void EncodedDigits::setValue(double number, unsigned position) {
    const std::string text = rt::numberToString(number);  // ASCII: digits, sign, point, "e", "NaN", "Infinity"
    std::uint32_t code = position < text.size() ? static_cast<unsigned char>(text[position]) : 0;
    // Fragment holds code XOR the old key, so reencode's XOR with that key cancels it and leaves
    // code XOR the new key.
    Fragment = static_cast<double>(code ^ bits(Encoder));
    if (static_cast<std::size_t>(position) + 1 < text.size())
        Sibling = std::make_shared<EncodedDigits>(number, position + 1);
    else
        Sibling.reset();
    reencode();
}

void EncodedDigits::reencode() {
    double key = drawKey();
    Fragment = static_cast<double>(bits(Fragment) ^ bits(Encoder) ^ bits(key));
    Encoder = key;
}

std::string EncodedDigits::toString() const {
    std::string text;
    for (const EncodedDigits* link = this; link; link = link->Sibling.get())
        text += static_cast<char>(bits(link->Fragment) ^ bits(link->Encoder));
    return text;
}

double EncodedDigits::value() const { return rt::stringToNumber(toString()); }

void EncodedDigits::addValue(double amount) { setValue(value() + amount, 0); }

rt::Value EncodedDigits::get(const std::string& name) const {
    if (name == "value") return rt::Value(value());
    return rt::Object::get(name);
}

void EncodedDigits::set(const std::string& name, const rt::Value& v) {
    if (name == "value")
        setValue(v.toNumber(), 0);
    else
        rt::Object::set(name, v);
}

bool EncodedDigits::has(const std::string& name) const { return name == "value" || rt::Object::has(name); }

rt::Value EncodedDigits::call(const std::string& name, const rt::Args& args) {
    auto arg = [&args](std::size_t i, double fallback) { return i < args.size() ? args[i].toNumber() : fallback; };
    if (name == "addValue") {
        // With no argument this adds NaN, so the stored text becomes "NaN".
        addValue(arg(0, std::numeric_limits<double>::quiet_NaN()));
        return {};
    }
    if (name == "setValue") {
        setValue(arg(0, 0), static_cast<unsigned>(rt::toUint32(arg(1, 0))));
        return {};
    }
    if (name == "reencode") {
        reencode();
        return {};
    }
    if (name == "toString") return rt::Value(toString());
    return rt::Object::call(name, args);
}

}  // namespace lark
