/*
 * Implements the engine's key-counting, map-merging and colour-splitting helpers on one shared key
 * enumeration, so counting and merging always see the same keys.
 */
#include "shared/tween/TweenUtils.h"

#include "runtime/value/Array.h"
#include "runtime/value/Object.h"

namespace lark {

namespace {
// Shifts the 32-bit form right and keeps one byte; for 0xFF8800, shift 16 gives 255, shift 8 gives
// 136 and shift 0 gives 0.
unsigned channel(double n, int shift) { return (static_cast<std::uint32_t>(rt::toInt32(n)) >> shift) & 0xFFu; }

// Enumerable keys: an array's indices, then any object's own dynamic properties.
std::vector<std::string> enumerableKeys(const rt::Value& o) {
    std::vector<std::string> keys;
    rt::ObjectPtr obj = o.asObject();
    // A function is an object too, but it counts as having no keys.
    if (!obj || o.isFunction()) return keys;
    if (auto arr = o.asArray())
        for (std::size_t i = 0; i < arr->length(); ++i) keys.push_back(std::to_string(i));
    for (auto& k : obj->keys()) keys.push_back(k);
    return keys;
}
}  // namespace

double TweenUtils::numberToR(double n) { return channel(n, 16); }
double TweenUtils::numberToG(double n) { return channel(n, 8); }
double TweenUtils::numberToB(double n) { return channel(n, 0); }

unsigned TweenUtils::getObjectLength(const rt::Value& o) {
    return static_cast<unsigned>(enumerableKeys(o).size());
}

rt::Value TweenUtils::concatObjects(const rt::Args& objects) {
    rt::Value result = rt::Value::newObject();
    rt::ObjectPtr out = result.asObject();
    for (const auto& o : objects) {
        for (const auto& key : enumerableKeys(o)) {
            rt::Value v = o.get(key);
            // Later arguments win key by key: {a:1} followed by {a:null} leaves no `a` in the
            // result.
            if (v.isNullish())
                out->remove(key);
            else
                out->set(key, v);
        }
    }
    return result;
}

std::string TweenUtils::textOf(const rt::Value& v) { return v.isNullish() ? "null" : v.toString(); }

}  // namespace lark
